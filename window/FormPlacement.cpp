#include "window/FormPlacement.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <QWidgetItem>
#include <algorithm>
#include <array>
#include <climits>
#include <span>

#include "window/FigureLabel.h"
#include "window/FormBuilder.h"
#include "window/FormGroupBox.h"

namespace window {
namespace {

constexpr std::size_t kRows = order::kSummaryLabels.size();
/// The smallest size the figures are drawn at to keep the window on the screen.
constexpr qreal kSmallestPointSize = 9.75;

/// Where the control of that kind standing for `id` is in FormControls().
std::size_t RowOf(ControlKind kind, ControlId id) {
  const std::span<const ControlRow> rows = FormControls();
  const auto row = std::ranges::find_if(
      rows, [&](const ControlRow& each) { return each.kind == kind && each.id == id; });
  return static_cast<std::size_t>(row - rows.begin());
}

bool SameRow(const QRect& a, const QRect& b) {
  return a.top() < b.bottom() && b.top() < a.bottom();
}

/// The smallest scale, never below 1, at which every caption and box holds a line of its text
/// and every group's title stands above its first control: a larger font scales the form.
qreal FontFactor(const FormWidgets& widgets, const std::vector<QRect>& places) {
  const std::span<const ControlRow> rows = FormControls();
  std::array<int, kGroupCount> firstTop{};
  firstTop.fill(INT_MAX);
  for (std::size_t i = kGroupCount; i < rows.size(); ++i) {
    int& top = firstTop.at(static_cast<std::size_t>(*rows[i].group));
    top = std::min(top, places[i].top());
  }
  qreal factor = 1;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ControlRow& row = rows[i];
    const QWidget* control = widgets.byRow.at(i);
    switch (row.kind) {
      case ControlKind::GroupBox: {
        // The title as the style sets it, margins and all: no control above its last line.
        const auto* group = static_cast<const FormGroupBox*>(control);
        const int room = firstTop.at(static_cast<std::size_t>(std::get<Group>(row.id)));
        factor = std::max(factor, qreal(group->TitleRect().bottom()) / room);
        break;
      }
      case ControlKind::Caption:  // its width is fitted to its words (FitCaptions)
      case ControlKind::TextBox:
        // A pixel more than the text: placing edges rounds each to a pixel of its own.
        factor = std::max(factor, qreal(control->fontMetrics().height() + 1) / places[i].height());
        break;
      case ControlKind::Figure:  // the figures have a font of their own, and fit themselves
        break;
    }
  }
  return factor;
}

/// How wide `caption` draws its text: split at an underlined access key, where a joined
/// script's letters take their wider unjoined forms (QLabel's size hint measures it unsplit).
int DrawnAdvance(const QLabel& caption) {
  QStyleOption option;
  option.initFrom(&caption);
  const bool underlined =
      caption.buddy() != nullptr &&
      caption.style()->styleHint(QStyle::SH_UnderlineShortcut, &option, &caption);
  QString words;
  QTextLayout::FormatRange key{.start = -1, .length = 1, .format = {}};
  const QString text = caption.text();
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
      ++i;
      if (text[i] != QLatin1Char('&') && key.start < 0) key.start = static_cast<int>(words.size());
    }
    words += text[i];
  }
  key.format.setFontUnderline(true);
  QTextLayout layout(words, caption.font(), &caption);
  if (underlined && key.start >= 0) layout.setFormats({key});
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  return qRound(line.naturalTextWidth());
}

/// Makes each caption's box as wide as its text: it grows away from its field into the room
/// before it, then past it, moving its row along and widening every group and the form alike.
void FitCaptions(const FormWidgets& widgets, std::span<const ControlRow> rows,
                 std::vector<QRect>& places, QSize& client) {
  // Captions left to right, so that a row's moves add up.
  std::vector<std::size_t> captions;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].kind == ControlKind::Caption) captions.push_back(i);
  }
  std::ranges::sort(captions, {}, [&places](std::size_t i) { return places[i].left(); });

  // How far each group's right edge stands past its widest row, as drawn.
  std::array<int, kGroupCount> margins{};
  for (std::size_t g = 0; g < kGroupCount; ++g) margins.at(g) = places[g].width();
  for (std::size_t i = kGroupCount; i < rows.size(); ++i) {
    int& margin = margins.at(static_cast<std::size_t>(*rows[i].group));
    margin = std::min(
        margin, places[static_cast<std::size_t>(*rows[i].group)].width() - places[i].right() - 1);
  }

  for (const std::size_t i : captions) {
    const auto* label = qobject_cast<const QLabel*>(widgets.byRow.at(i));
    const bool ofField = std::holds_alternative<order::OrderField>(rows[i].id);
    const std::size_t field =
        RowOf(ofField ? ControlKind::TextBox : ControlKind::Figure, rows[i].id);
    const QFontMetrics metrics = label->fontMetrics();
    // A pixel more than the text, ink or advance, whichever is wider (some letters reach
    // past their advance): placing edges rounds each to a pixel of its own.
    const QString words = QString(label->text()).remove(QLatin1Char('&'));
    const int text = std::max({DrawnAdvance(*label), metrics.horizontalAdvance(words),
                               metrics.boundingRect(words).width()}) +
                     1;
    QRect& caption = places[i];
    // The other controls of its row, in its group.
    const auto row = [&](auto&& each) {
      for (std::size_t j = kGroupCount; j < rows.size(); ++j) {
        if (j != i && rows[j].group == rows[i].group && SameRow(places[j], caption))
          each(places[j]);
      }
    };
    // Its room: from the last control before it in its row (or the frame) up to its field,
    // which a caption may run under but never into.
    int before = 1;
    row([&](const QRect& other) {
      if (other.left() < caption.left()) before = std::max(before, other.right() + 1);
    });
    const int end = std::min(caption.right() + 1, places[field].left());
    if (end - std::max(caption.left(), before) >= text) continue;  // it fits as drawn
    // Moved, it keeps a character's room from what stands before it.
    const int wall = before + metrics.averageCharWidth();
    const int left = std::max(end - text, wall);
    const int more = left + text - end;  // what the room before it cannot give
    caption.setLeft(left);
    caption.setRight(end - 1 + more);
    row([&](QRect& other) {
      if (other.left() >= end) other.translate(more, 0);
    });
  }

  // Every group as wide as the widest row with its margin, and the client wider by as much.
  int width = 0;
  for (std::size_t g = 0; g < kGroupCount; ++g) width = std::max(width, places[g].width());
  for (std::size_t i = kGroupCount; i < rows.size(); ++i) {
    width = std::max(width,
                     places[i].right() + 1 + margins.at(static_cast<std::size_t>(*rows[i].group)));
  }
  const int wider = width - places.front().width();
  if (wider <= 0) return;
  for (std::size_t g = 0; g < kGroupCount; ++g) places[g].setWidth(width);
  client.rwidth() += wider;
}

}  // namespace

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
  Remeasure();
}

QFont FormPlacement::ChosenFont() const { return Placed().chosen; }

void FormPlacement::SetChosenFont(const QFont& font) {
  chosenByUser_ = font;
  Remeasure();
}

void FormPlacement::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* FormPlacement::itemAt(int index) const { return items_.value(index); }

QLayoutItem* FormPlacement::takeAt(int index) {
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int FormPlacement::count() const { return static_cast<int>(items_.size()); }

QSize FormPlacement::sizeHint() const { return Placed().client; }

QSize FormPlacement::minimumSize() const { return Placed().client; }

void FormPlacement::Remeasure() {
  placed_.reset();
  invalidate();
}

bool FormPlacement::eventFilter(QObject* watched, QEvent* event) {
  // The desktop's font, which every caption and box follows, its style, language, direction.
  const QEvent::Type type = event->type();
  if (type == QEvent::FontChange || type == QEvent::StyleChange || type == QEvent::LanguageChange ||
      type == QEvent::LayoutDirectionChange) {
    Remeasure();
  }
  return QLayout::eventFilter(watched, event);
}

void FormPlacement::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  const Placement& placed = Placed();
  PlaceControls(widgets_, client_, placed.places, placed.client.width());
  for (FigureLabel* figure : widgets_.figures.items) {
    // The chosen font whole, but underline and strike-out, which stay the label's own.
    QFont font = placed.figures;
    font.setUnderline(figure->font().underline());
    font.setStrikeOut(figure->font().strikeOut());
    if (font != figure->font()) figure->setFont(font);
  }
}

const FormPlacement::Placement& FormPlacement::Placed() const {
  std::array<QString, kRows> texts;
  std::ranges::transform(widgets_.figures.items, texts.begin(), &QLabel::text);
  if (!placed_ || placed_->texts != texts) {
    placed_ = Computed();
    placed_->texts = texts;
  }
  return *placed_;
}

FormPlacement::Placement FormPlacement::Computed() const {
  const qreal dotsPerInch = client_.logicalDpiY();
  // The scale the fonts ask for, whatever the screen: a form larger than the screen scrolls
  // rather than drawing its text smaller than the desktop's.
  const qreal factor = std::max<qreal>(1, FontFactor(widgets_, TwipsPlaces(dotsPerInch)));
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
  // The largest quarter point between the smallest size and the chosen one at which the
  // window fits; the smallest where none does.
  if (chosenSize > kSmallestPointSize) {
    for (int quarter = std::max(0, static_cast<int>((chosenSize - kSmallestPointSize) * 4) - 1);
         fitted.client.boundedTo(room) != fitted.client && quarter >= 0; --quarter) {
      font.setPointSizeF(kSmallestPointSize + quarter / 4.0);
      fitted = SummaryFitted(design, font);
    }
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
    // The caption keeps its size and distance from its box, centred on the grown row.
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
