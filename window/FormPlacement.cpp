#include "window/FormPlacement.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QWidgetItem>
#include <algorithm>
#include <cmath>

#include "window/CaptionFit.h"
#include "window/FigureLabel.h"
#include "window/FontFactor.h"
#include "window/FormBuilder.h"

namespace window {
namespace {

constexpr std::size_t kRows = order::kSummaryLabels.size();

/// Where the control of that kind standing for `id` is in FormControls().
std::size_t RowOf(ControlKind kind, ControlId id) {
  const std::span<const ControlRow> rows = FormControls();
  const auto row = std::ranges::find_if(
      rows, [&](const ControlRow& each) { return each.kind == kind && each.id == id; });
  return static_cast<std::size_t>(row - rows.begin());
}

bool Within(QSize size, QSize room) {
  return size.width() <= room.width() && size.height() <= room.height();
}

}  // namespace

QFont FigureFontFrom(const QFont& own, QFont chosen) {
  chosen.setUnderline(own.underline());
  chosen.setStrikeOut(own.strikeOut());
  return chosen;
}

FormPlacement::FormPlacement(const FormWidgets& widgets, QWidget& client)
    : QLayout(&client), widgets_(widgets), client_(client) {
  setContentsMargins(0, 0, 0, 0);
  // The client is as large as the form it holds; the scroll area shows what the screen can.
  setSizeConstraint(QLayout::SetFixedSize);
  // Not addWidget, which would take the controls out of their group boxes.
  for (QWidget* control : widgets.byRow) addItem(new QWidgetItem(control));
  client.installEventFilter(this);
}

FormPlacement::~FormPlacement() { qDeleteAll(items_); }

void FormPlacement::SetRoom(QSize room) {
  if (room == room_) return;
  room_ = room;
  invalidate();
}

QFont FormPlacement::ChosenFont() const { return Placed().chosen; }

void FormPlacement::SetChosenFont(const QFont& font) {
  chosenByUser_ = font;
  invalidate();
}

void FormPlacement::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* FormPlacement::itemAt(int index) const { return items_.value(index); }

QLayoutItem* FormPlacement::takeAt(int index) {
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int FormPlacement::count() const { return static_cast<int>(items_.size()); }

QSize FormPlacement::sizeHint() const { return Placed().client; }

QSize FormPlacement::minimumSize() const { return Placed().client; }

void FormPlacement::invalidate() {
  placed_.reset();
  QLayout::invalidate();
}

bool FormPlacement::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::FontChange:  // the desktop's font, which every caption and box follows
    case QEvent::StyleChange:
    case QEvent::LanguageChange:
    case QEvent::LayoutDirectionChange:
      invalidate();
      break;
    default:
      break;
  }
  return QLayout::eventFilter(watched, event);
}

void FormPlacement::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  const Placement& placed = Placed();
  PlaceControls(widgets_, client_, placed.places, placed.client.width());
  for (FigureLabel* figure : widgets_.figures.items) {
    const QFont font = FigureFontFrom(figure->font(), placed.figures);
    if (font != figure->font()) figure->setFont(font);
  }
}

const FormPlacement::Placement& FormPlacement::Placed() const {
  if (!placed_) placed_ = Computed();
  return *placed_;
}

FormPlacement::Placement FormPlacement::Computed() const {
  const qreal dotsPerInch = client_.logicalDpiY();
  // The scale the fonts ask for, whatever the screen: a form larger than the screen scrolls
  // rather than drawing its text smaller than the desktop's.
  const qreal factor = std::max<qreal>(1, FontFactor(widgets_, dotsPerInch));
  Placement design;
  design.client = TwipsToPixels(kClientArea, dotsPerInch * factor).size();
  design.places = TwipsPlaces(dotsPerInch * factor);
  FitCaptions(widgets_, FormControls(), design.places, design.client);
  design.chosen = FigureFont();
  design.chosen.setPointSizeF(design.chosen.pointSizeF() * factor);
  if (chosenByUser_) design.chosen = *chosenByUser_;

  // A form that the screen cannot hold scrolls; the figures give up size only for what they
  // would add to it.
  const QSize room = room_.isValid() ? room_.expandedTo(design.client) : QSize(INT_MAX, INT_MAX);
  QFont font = design.chosen;
  Placement fitted = SummaryFitted(design, font);
  const qreal chosenSize = design.chosen.pointSizeF();
  if (!Within(fitted.client, room) && chosenSize > kSmallestPointSize) {
    // The largest quarter point between the smallest size and the chosen one at which the
    // window fits; the smallest where none does.
    int low = 0;  // quarter points above the smallest size
    int high = static_cast<int>(std::floor((chosenSize - kSmallestPointSize) * 4)) - 1;
    while (low < high) {
      const int middle = (low + high + 1) / 2;
      font.setPointSizeF(kSmallestPointSize + middle / 4.0);
      if (Within(SummaryFitted(design, font).client, room)) {
        low = middle;
      } else {
        high = middle - 1;
      }
    }
    font.setPointSizeF(kSmallestPointSize + low / 4.0);
    fitted = SummaryFitted(design, font);
  }
  return fitted;
}

FormPlacement::Placement FormPlacement::SummaryFitted(const Placement& design,
                                                      const QFont& font) const {
  // One size for the four boxes: the design's, or what the widest and tallest text needs.
  const QSize designBox =
      design.places.at(RowOf(ControlKind::Figure, order::kSummaryLabels[0])).size();
  QSize box = designBox;
  const QFontMetrics metrics(font);
  for (const FigureLabel* figure : widgets_.figures.items) {
    box = box.expandedTo(figure->BoxSizeFor(metrics));
  }
  const int wider = box.width() - designBox.width();
  const int taller = box.height() - designBox.height();

  Placement fitted = design;
  fitted.figures = font;
  const std::size_t summary = RowOf(ControlKind::GroupBox, Group::Summary);
  const QRect& group = design.places.at(summary);
  int leftmost = group.width();
  int designLeftmost = group.width();
  std::array<std::size_t, kRows * 2> moved{};
  for (std::size_t row = 0; row < kRows; ++row) {
    const order::SummaryLabel label = order::kSummaryLabels.at(row);
    moved.at(row * 2) = RowOf(ControlKind::Figure, label);
    moved.at(row * 2 + 1) = RowOf(ControlKind::Caption, label);
    const QRect& figure = design.places.at(moved.at(row * 2));
    const QRect& caption = design.places.at(moved.at(row * 2 + 1));
    // Each row moves down by what the rows above it grew; each box grows to the left.
    const int down = static_cast<int>(row) * taller;
    QRect& fittedFigure = fitted.places.at(moved.at(row * 2));
    fittedFigure = QRect(figure.left() - wider, figure.top() + down, box.width(), box.height());
    // The caption keeps its size and its distance from its box, and moves down with it, by
    // half of what the box grew, to stay centred on the row.
    QRect& fittedCaption = fitted.places.at(moved.at(row * 2 + 1));
    fittedCaption.moveRight(fittedFigure.left() - (figure.left() - caption.right()));
    fittedCaption.moveTop(caption.top() + down + taller / 2);
    leftmost = std::min(leftmost, fittedCaption.left());
    designLeftmost = std::min(designLeftmost, caption.left());
  }
  // Where the captions would pass the group's frame, the rows move right and the group and
  // the window grow wider instead.
  const int margin = widgets_.figureCaptions.items.front()->fontMetrics().averageCharWidth();
  const int right = std::max(0, std::min(margin, designLeftmost) - leftmost);
  for (const std::size_t index : moved) fitted.places.at(index).translate(right, 0);
  const QSize grown(right, static_cast<int>(kRows) * taller);
  fitted.places.at(summary).setSize(group.size() + grown);
  fitted.client = design.client + grown;
  return fitted;
}

}  // namespace window
