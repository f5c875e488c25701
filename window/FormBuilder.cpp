#include "window/FormBuilder.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <algorithm>
#include <limits>
#include <span>
#include <type_traits>
#include <variant>
#include <vector>

#include "window/FigureLabel.h"
#include "window/FormGroupBox.h"
#include "window/Translation.h"

namespace window {
namespace {

QLineEdit* MakeTextBox(QWidget& parent) {
  auto* box = new QLineEdit(&parent);
  // Qt's default stops typing at 32,767 characters; the form sets no limit of its own.
  box->setMaxLength(std::numeric_limits<int>::max());
  return box;
}

FigureLabel* MakeFigure(QWidget& parent) {
  auto* label = new FigureLabel(&parent);
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setLineWidth(1);
  label->setFont(FigureFont());
  return label;
}

void BuildMenus(QMenuBar& menuBar, FormWidgets& widgets) {
  QMenu* menu = nullptr;
  for (const MenuRow& row : FormMenus()) {
    const QString caption = Translated(row.caption);
    QObject* made = nullptr;
    switch (row.kind) {
      case MenuRowKind::Menu:
        made = menu = menuBar.addMenu(caption);
        break;
      case MenuRowKind::Separator:
        made = menu->addSeparator();
        break;
      case MenuRowKind::Command:
        made = widgets.commands[row.command] = menu->addAction(caption);
        break;
    }
    made->setObjectName(QString::fromUtf8(row.name));
  }
}

}  // namespace

QFont FigureFont() {
  QFont font(QStringLiteral("Sans Serif"));
  font.setPointSizeF(9.75);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  return font;
}

std::vector<QRect> TwipsPlaces(qreal pixelsPerInch) {
  std::vector<QRect> places;
  for (const ControlRow& row : FormControls())
    places.push_back(TwipsToPixels(row.twips, pixelsPerInch));
  return places;
}

void PlaceControls(const FormWidgets& widgets, const QWidget& client, std::span<const QRect> places,
                   int clientWidth) {
  const std::span<const ControlRow> rows = FormControls();
  const Qt::LayoutDirection direction = client.layoutDirection();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ControlRow& row = rows[i];
    // Group boxes come first in the table, so a control's group is already placed.
    const int parentWidth = row.group ? widgets.groups[*row.group]->width() : clientWidth;
    QWidget* control = widgets.byRow.at(i);
    control->setGeometry(QStyle::visualRect(direction, QRect(0, 0, parentWidth, 1), places[i]));
    if (auto* label = qobject_cast<QLabel*>(control)) {
      // Absolute: a label aligns by its text's direction, left to right for English captions.
      // Captions sit on their field's first line, figures in the middle of their box.
      const Qt::Alignment alignment =
          QStyle::visualAlignment(direction, row.alignment) |
          (row.kind == ControlKind::Figure ? Qt::AlignVCenter : Qt::AlignTop);
      if (label->alignment() != alignment) label->setAlignment(alignment);
    }
  }
}

FormWidgets BuildForm(QWidget& client, QMenuBar& menuBar, qreal dotsPerInch) {
  FormWidgets widgets;
  ControlsBy<order::OrderField, QLabel, order::kOrderFields.size()> fieldCaptions;
  std::vector<std::pair<int, QWidget*>> focusable;
  // The table lists group boxes first, so every control's parent exists when it is made.
  for (const ControlRow& row : FormControls()) {
    QWidget* parent = row.group ? widgets.groups[*row.group] : &client;
    const QString caption = row.caption[0] == '\0' ? QString() : Translated(row.caption);
    // Made and recorded as the type its identity calls for, which the table's check holds.
    const auto make = [&](auto id) -> QWidget* {
      using Id = decltype(id);
      constexpr bool isField = std::is_same_v<Id, order::OrderField>;
      if constexpr (std::is_same_v<Id, Group>) {
        return widgets.groups[id] = new FormGroupBox(caption, parent);
      } else if (row.kind == ControlKind::Caption) {
        auto* label = new QLabel(caption, parent);
        if constexpr (isField) {
          fieldCaptions[id] = label;
        } else {
          widgets.figureCaptions[id] = label;
        }
        return label;
      } else if constexpr (isField) {
        widgets.textBoxes[id] = MakeTextBox(*parent);
        focusable.emplace_back(row.tabIndex, widgets.textBoxes[id]);
        return widgets.textBoxes[id];
      } else {
        return widgets.figures[id] = MakeFigure(*parent);
      }
    };
    QWidget* made = std::visit(make, row.id);
    made->setObjectName(QString::fromUtf8(row.name));
    widgets.byRow.push_back(made);
  }

  for (const order::OrderField field : order::kOrderFields) {
    fieldCaptions[field]->setBuddy(widgets.textBoxes[field]);
    widgets.textBoxes[field]->setAccessibleName(PlainCaption(fieldCaptions[field]->text()));
    // Placing the cursor once, though it stands at 0 already, makes Qt report an empty box
    // to a screen reader on its first focus; without it the first Tab into one is silent.
    widgets.textBoxes[field]->setCursorPosition(0);
  }
  for (const order::SummaryLabel label : order::kSummaryLabels) {
    // A figure's accessible name stays its own text, so a screen reader says the amount.
    widgets.figures[label]->setAccessibleDescription(
        PlainCaption(widgets.figureCaptions[label]->text()));
  }
  std::ranges::sort(focusable, {}, &std::pair<int, QWidget*>::first);
  for (std::size_t i = 1; i < focusable.size(); ++i) {
    QWidget::setTabOrder(focusable[i - 1].second, focusable[i].second);
  }

  BuildMenus(menuBar, widgets);
  client.setFixedSize(TwipsToPixels(kClientArea, dotsPerInch).size());
  PlaceControls(widgets, client, TwipsPlaces(dotsPerInch), client.width());
  return widgets;
}

}  // namespace window
