#include "window/FigureLabel.h"

#include <qdrawutil.h>

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace window {

FigureLabel::FigureLabel(QWidget* parent) : QLabel(parent) {
  // The text has a colour of its own, which Colour changes; the box keeps the window's.
  setForegroundRole(QPalette::Text);
}

void FigureLabel::paintEvent(QPaintEvent* event) {
  if (textInteractionFlags() != Qt::NoTextInteraction) {
    // Reached by Tab: QLabel's own drawing shows the caret and the selection.
    QLabel::paintEvent(event);
  } else {
    // As QLabel sets plain text, in from the frame by its indent, in the label's own colour.
    QPainter painter(this);
    const Qt::Alignment alignment = QStyle::visualAlignment(layoutDirection(), this->alignment());
    QRect text = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int indent = EffectiveIndent(fontMetrics());
    if (alignment & Qt::AlignLeft) text.setLeft(text.left() + indent);
    if (alignment & Qt::AlignRight) text.setRight(text.right() - indent);
    if (alignment & Qt::AlignTop) text.setTop(text.top() + indent);
    if (alignment & Qt::AlignBottom) text.setBottom(text.bottom() - indent);
    style()->drawItemText(&painter, text, static_cast<int>(alignment), palette(), isEnabled(),
                          this->text(), foregroundRole());
  }
  // The border in the window's colour, over any the style drew in the text's.
  QPainter painter(this);
  qDrawPlainRect(&painter, frameRect(), palette().color(QPalette::WindowText), lineWidth());
}

int FigureLabel::EffectiveIndent(const QFontMetrics& metrics) const {
  // QLabel sets a framed label's text in from the frame by half an 'x'.
  return indent() >= 0 ? indent() : metrics.horizontalAdvance(QLatin1Char('x')) / 2;
}

QSize FigureLabel::BoxSizeFor(const QFontMetrics& metrics) const {
  // The indent on both sides, so the amount sits clear of either.
  const int indent = EffectiveIndent(metrics);
  // Italic glyphs can reach past their advance: the ink decides where wider.
  const int textWidth =
      std::max(metrics.horizontalAdvance(text()), metrics.boundingRect(text()).width());
  const int frame = 2 * frameWidth();
  return {textWidth + 2 * (indent + margin()) + frame, metrics.height() + 2 * margin() + frame};
}

}  // namespace window
