#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace window {

class ModalRunner;

/// The window's font and colour choosers. It holds the values exchanged with them: the
/// window loads them, shows a chooser, and reads them back. A cancelled chooser leaves the
/// values as they were loaded, so reading them back is always safe.
class dlgCommon {
 public:
  /// Flags that the window sets before each chooser; each chooser reads its own meaning.
  /// The font chooser lists every font the screen has, not only the scalable ones.
  static constexpr int kScreenFonts = 1;
  /// The colour chooser opens with Color() selected rather than with white.
  static constexpr int kInitialColor = 1;

  /// `modals` runs both choosers and must outlive this.
  explicit dlgCommon(ModalRunner& modals);

  void SetFlags(int flags) { flags_ = flags; }

  /// The chooser's font whole: with its name, bold, italic and size, what a font rebuilt from
  /// those four would lose (a Semibold or Light weight, a stretch, a style).
  const QFont& Font() const { return font_; }
  void SetFont(const QFont& font) { font_ = font; }

  QRgb Color() const { return color_; }
  void SetColor(QRgb color) { color_ = color; }

  /// Shows the font chooser over `owner` and waits until it is closed; false where it was
  /// cancelled, which leaves Font() as it was.
  bool ShowFont(QWidget& owner);
  /// Shows the colour chooser over `owner` and waits until it is closed.
  void ShowColor(QWidget& owner);

 private:
  ModalRunner& modals_;
  int flags_ = 0;
  QFont font_;
  QRgb color_ = 0xff000000;
};

}  // namespace window
