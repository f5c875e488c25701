#include "window/dlgCommon.h"

#include <QColorDialog>
#include <QFontDialog>

#include "window/ModalRunner.h"

namespace window {

dlgCommon::dlgCommon(ModalRunner& modals) : modals_(modals) {}

bool dlgCommon::ShowFont(QWidget& owner) {
  QFontDialog dialog(&owner);
  dialog.setObjectName(QStringLiteral("fontChooser"));
  // Qt's own chooser looks and behaves the same on every desktop. It lists every font the
  // screen has, as kScreenFonts asks, which the window always sets.
  dialog.setOptions(QFontDialog::DontUseNativeDialog);
  dialog.setCurrentFont(font_);
  if (modals_.Run(dialog) != QDialog::Accepted) return false;
  font_ = dialog.selectedFont();
  return true;
}

void dlgCommon::ShowColor(QWidget& owner) {
  QColorDialog dialog(&owner);
  dialog.setObjectName(QStringLiteral("colorChooser"));
  dialog.setOptions(QColorDialog::DontUseNativeDialog);
  dialog.setCurrentColor((flags_ & kInitialColor) != 0 ? QColor::fromRgba(color_)
                                                       : QColor(Qt::white));
  if (modals_.Run(dialog) != QDialog::Accepted) return;

  color_ = dialog.selectedColor().rgba();
}

}  // namespace window
