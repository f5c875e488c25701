#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace window {

class ModalRunner;

/// The window's font and colour choosers, and the values exchanged with them: loaded, shown,
/// read back. A cancelled chooser leaves the values as loaded.
class dlgCommon {
 public:
  /// Set before each chooser, which reads its own meaning. The font chooser lists every font
  /// the screen has, not only the scalable ones.
  static constexpr int kScreenFonts = 1;
  /// The colour chooser opens with Color() selected rather than with white.
  static constexpr int kInitialColor = 1;

  /// `modals` runs both choosers and must outlive this.
  explicit dlgCommon(ModalRunner& modals);

  void SetFlags(int flags) { flags_ = flags; }

  /// The chosen font whole, Semibold or Light weights, stretch and style included.
  const QFont& Font() const { return font_; }
  void SetFont(const QFont& font) { font_ = font; }

  QRgb Color() const { return color_; }
  void SetColor(QRgb color) { color_ = color; }

  /// Each chooser over `owner`, until it is closed; ShowFont is false where cancelled.
  bool ShowFont(QWidget& owner);
  void ShowColor(QWidget& owner);

 private:
  ModalRunner& modals_;
  int flags_ = 0;
  QFont font_;
  QRgb color_ = 0xff000000;
};

}  // namespace window
