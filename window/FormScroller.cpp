#include "window/FormScroller.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>

namespace window {

FormScroller::FormScroller(QWidget* parent) : QScrollArea(parent) {
  // It follows the focus from field to field: a Tab stop of its own would show nothing.
  setFocusPolicy(Qt::NoFocus);
  setFrameShape(QFrame::NoFrame);
  // Not as the window gets the focus back: what it showed stays shown.
  focusFollower_ =
      connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (old != nullptr && widget() != nullptr && widget()->isAncestorOf(now)) ShowField(*now);
      });
}

FormScroller::~FormScroller() { disconnect(focusFollower_); }

void FormScroller::ShowField(const QWidget& field) {
  const QWidget* caption = nullptr;
  for (const QLabel* label : widget()->findChildren<QLabel*>()) {
    if (label->buddy() == &field) caption = label;
  }
  BringIntoView({{{&field, caption}, true}, {{&field}, true}});
}

void FormScroller::SetRoom(QSize room) {
  if (room == room_) return;
  room_ = room;
  Refit();
}

FormScroller::Fit FormScroller::Fitted() const {
  Fit fit{widget() != nullptr ? widget()->sizeHint() : QSize()};
  if (!room_.isValid()) return fit;
  // A scroll bar takes room across it, which can make the other one needed too.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  for (int pass = 0; pass < 2; ++pass) {
    if (!fit.down && fit.size.height() > room_.height()) {
      fit.down = true;
      fit.size.rwidth() += bar;
    }
    if (!fit.across && fit.size.width() > room_.width()) {
      fit.across = true;
      fit.size.rheight() += bar;
    }
  }
  fit.size = fit.size.boundedTo(room_);
  return fit;
}

void FormScroller::Refit() {
  // Set now: left alone, the bars lag a step behind as the form and the window resize.
  const Fit fit = Fitted();
  setHorizontalScrollBarPolicy(fit.across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(fit.down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  updateGeometry();
}

QSize FormScroller::sizeHint() const { return Fitted().size; }

void FormScroller::BringIntoView(const std::vector<Area>& choices) {
  wanted_ = choices;
  Scroll();
}

bool FormScroller::eventFilter(QObject* watched, QEvent* event) {
  const bool handled = QScrollArea::eventFilter(watched, event);
  // The form grew or shrank: the window takes its new size, and what was shown stays so once
  // the form's layout has placed the controls, which it does after resizing the form.
  if (watched == widget() && event->type() == QEvent::Resize) {
    Refit();
    QMetaObject::invokeMethod(this, &FormScroller::Scroll, Qt::QueuedConnection);
  }
  return handled;
}

void FormScroller::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  Scroll();
}

bool FormScroller::focusNextPrevChild(bool next) {
  // Past QScrollArea's, which scrolls to the box alone, hiding its caption.
  return QWidget::focusNextPrevChild(next);  // NOLINT(bugprone-parent-virtual-call)
}

void FormScroller::Scroll() {
  if (widget() == nullptr) return;
  const QRect view = viewport()->rect();
  const bool rightToLeft = widget()->isRightToLeft();
  QRect box;
  for (const auto& [widgets, mayBeCut] : wanted_) {
    QRect whole;
    for (const QWidget* shown : widgets) {
      if (shown != nullptr) whole |= QRect(shown->mapTo(viewport(), QPoint()), shown->size());
    }
    // Where it is wider than the view: its start, where the text begins.
    box = whole;
    if (box.width() > view.width()) {
      box.setWidth(view.width());
      if (rightToLeft) box.moveRight(whole.right());
    }
    if (box.height() <= view.height() && (mayBeCut || box == whole)) break;
  }
  if (box.isEmpty()) return;
  // Some room around it, none where it only just fits.
  const QSize margin = ((view.size() - box.size()) / 2).boundedTo(QSize(50, 50)).expandedTo({});
  // How far the form must move left and up for the box to show whole.
  const auto shift = [](int first, int last, int viewFirst, int viewLast, int room) {
    if (first - room < viewFirst) return first - room - viewFirst;
    if (last + room > viewLast) return last + room - viewLast;
    return 0;
  };
  const int left = shift(box.left(), box.right(), view.left(), view.right(), margin.width());
  const int up = shift(box.top(), box.bottom(), view.top(), view.bottom(), margin.height());
  // Right to left, the horizontal bar counts from the right edge.
  horizontalScrollBar()->setValue(horizontalScrollBar()->value() + (rightToLeft ? -left : left));
  verticalScrollBar()->setValue(verticalScrollBar()->value() + up);
}

}  // namespace window
