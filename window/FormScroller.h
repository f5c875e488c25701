#pragma once

#include <QScrollArea>
#include <QSize>
#include <vector>

namespace window {

/// The frameless scroll area the form is always in. It is as large as the form where the
/// screen's room holds it, and takes the room otherwise; the page keys scroll it, and it
/// keeps in view what the window asks to see (the focused field with its caption, or the
/// figures after Summary), also as the form or the view changes size.
class FormScroller : public QScrollArea {
  Q_OBJECT

 public:
  explicit FormScroller(QWidget* parent = nullptr);
  ~FormScroller() override;

  /// The largest size the screen gives the view.
  void SetRoom(QSize room);

  /// Scrolls to a field with its caption, so that the clerk sees which field it is; done for
  /// each field that takes the focus.
  void ShowField(const QWidget& field);

  /// A part of the form to show: the area its widgets take together. Where it is wider than
  /// the view and may be cut, the view shows its start, where the text begins.
  struct Area {
    std::vector<const QWidget*> widgets;
    bool mayBeCut = false;
  };
  /// Scrolls to show the first of `choices` that the view holds; the last one where none is.
  void BringIntoView(const std::vector<Area>& choices);

  QSize sizeHint() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  /// The view's size for the form and the room, and the scroll bars it needs.
  struct Fit {
    QSize size;
    bool across = false;
    bool down = false;
  };
  Fit Fitted() const;
  void Refit();
  void Scroll();

  QSize room_;
  /// Ended before the form's fields, whose destruction moves the focus, are taken apart.
  QMetaObject::Connection focusFollower_;
  /// Widgets of the form, which lives as long as this.
  std::vector<Area> wanted_;
};

}  // namespace window
