#pragma once

#include <QLabel>
#include <QSize>

class QFontMetrics;

namespace window {

/// An amount in a single-line box, which the form makes as large as the whole text needs: a
/// clipped amount would look complete and smaller.
class FigureLabel : public QLabel {
  Q_OBJECT

 public:
  explicit FigureLabel(QWidget* parent = nullptr);

  /// The box, frame included, in which the whole text in `metrics`' font stands clear.
  QSize BoxSizeFor(const QFontMetrics& metrics) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  /// How far the text is set in from the frame: the indent set, or half an 'x'.
  int EffectiveIndent(const QFontMetrics& metrics) const;
};

}  // namespace window
