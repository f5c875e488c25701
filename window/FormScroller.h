#pragma once

#include <QPointer>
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

  /// The largest size the screen gives the view.
  void SetRoom(QSize room);

  /// Scrolls to a field with its caption, so that the clerk sees which field it is. Done for
  /// each field that takes the focus: by Tab, an access key or a command.
  void ShowField(const QWidget& field);

  /// Scrolls to show whole the first choice whose widgets, together, are no taller than the
  /// view (trimmed to the view's width from where their text begins); the last one where
  /// none is.
  void BringIntoView(std::vector<std::vector<const QWidget*>> choices);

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
  std::vector<std::vector<QPointer<const QWidget>>> wanted_;
};

}  // namespace window
