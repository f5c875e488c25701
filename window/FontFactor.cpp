#include "window/FontFactor.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <climits>
#include <span>

#include "window/FormBuilder.h"
#include "window/FormGroupBox.h"
#include "window/FormLayout.h"

namespace window {

qreal FontFactor(const FormWidgets& widgets, qreal dotsPerInch) {
  const std::span<const ControlRow> rows = FormControls();
  std::array<int, kGroupCount> firstTop{};
  firstTop.fill(INT_MAX);
  for (const ControlRow& row : rows) {
    const QRect place = TwipsToPixels(row.twips, dotsPerInch);
    if (row.group) {
      int& top = firstTop.at(static_cast<std::size_t>(*row.group));
      top = std::min(top, place.top());
    }
  }

  qreal factor = 1;
  // A pixel more than the text: placing edges rounds each to a pixel of its own.
  const auto need = [&factor](qreal wanted, int room) {
    if (room > 0) factor = std::max(factor, (wanted + 1) / room);
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ControlRow& row = rows[i];
    const QWidget* control = widgets.byRow.at(i);
    const QFontMetrics metrics = control->fontMetrics();
    const QRect place = TwipsToPixels(row.twips, dotsPerInch);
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
        need(metrics.height(), place.height());
        break;
      case ControlKind::Figure:  // the figures have a font of their own, and fit themselves
        break;
    }
  }
  return factor;
}

}  // namespace window
