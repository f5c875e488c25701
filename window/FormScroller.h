#pragma once

#include <QScrollArea>

namespace window {

/// The scroll area the form goes in where it is larger than the screen. The window brings
/// each focused field into view with its caption; QScrollArea's own Tab handling would then
/// scroll once more to show the box alone, and hide the caption.
class FormScroller : public QScrollArea {
  Q_OBJECT

 public:
  explicit FormScroller(QWidget* parent = nullptr);

 protected:
  bool focusNextPrevChild(bool next) override;
};

}  // namespace window
