#pragma once

#include <QScrollArea>
#include <QSize>
#include <vector>

namespace window {

/// The frameless scroll area the form is always in: as large as the form where the screen
/// holds it, else the room; the page keys scroll it, and what the window asks to see (the
/// focused field with its caption, the figures after Summary) stays in view as sizes change.
class FormScroller : public QScrollArea {
  Q_OBJECT

 public:
  explicit FormScroller(QWidget* parent = nullptr);
  ~FormScroller() override;

  /// The largest size the screen gives the view.
  void SetRoom(QSize room);

  /// Scrolls to a field with its caption, as each field takes the focus.
  void ShowField(const QWidget& field);

  /// A part of the form to show, the widgets' area together: where wider than the view and
  /// `mayBeCut`, its start, where the text begins.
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
  /// The view's size for the form and the room, with the bars it needs.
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
