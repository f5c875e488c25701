#include "window/FormGroupBox.h"

#include <qdrawutil.h>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace window {

FormGroupBox::FormGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

QRect FormGroupBox::TitleRect() const {
  QStyleOptionGroupBox box;
  initStyleOption(&box);
  const int indent = fontMetrics().averageCharWidth();
  // In from the frame's start by a character, as the layout's own platform drew titles.
  const QRect label =
      style()->subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxLabel, this);
  return QStyle::visualRect(
      layoutDirection(), rect(),
      QStyle::visualRect(layoutDirection(), rect(), label).translated(indent, 0));
}

void FormGroupBox::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  const QRect title = TitleRect();

  // Drawn here: Fusion puts its group frame below the title, whatever rectangle it is given.
  const QRect frame = rect().adjusted(0, title.center().y(), 0, 0);
  // The line stops short of the title on either side.
  const int gap = fontMetrics().horizontalAdvance(QLatin1Char(' ')) / 2;
  painter.save();
  painter.setClipRegion(QRegion(rect()) - title.adjusted(-gap, 0, gap, 0));
  qDrawShadeRect(&painter, frame, palette(), true, 1, 0);
  painter.restore();

  painter.drawItemText(title, Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignVCenter, palette(),
                       isEnabled(), this->title(), QPalette::WindowText);
}

}  // namespace window
