#include "window/FormScroller.h"

namespace window {

FormScroller::FormScroller(QWidget* parent) : QScrollArea(parent) {
  // It follows the focus from field to field: a Tab stop of its own would show nothing.
  setFocusPolicy(Qt::NoFocus);
  setFrameShape(QFrame::NoFrame);
}

bool FormScroller::focusNextPrevChild(bool next) {
  // Past QScrollArea's, which moves the focus and then scrolls to the box alone.
  return QWidget::focusNextPrevChild(next);  // NOLINT(bugprone-parent-virtual-call)
}

}  // namespace window
