#pragma once

#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <deque>
#include <functional>
#include <string_view>

#include "window/ModalRunner.h"

namespace window::testing {

/// Answers the window's modal dialogs from the test, through the keyboard, and keeps what
/// each one showed. The dialog is shown for real (open()), so it is what a user would see.
class AnsweringModalRunner : public ModalRunner {
 public:
  struct Shown {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QPointer<QWidget> owner;
    bool visible = false;
    bool modal = false;
    bool active = false;

    friend bool operator==(const Shown&, const Shown&) = default;
    friend char* toString(const Shown& s) {
      return QTest::toString(QString(R"("%1": "%2", icon %3, buttons %4, owner %5%6%7%8)")
                                 .arg(s.title, s.text)
                                 .arg(int(s.icon))
                                 .arg(int(s.buttons))
                                 .arg(s.owner ? s.owner->objectName() : QString("none"))
                                 .arg(s.visible ? ", visible" : "", s.modal ? ", modal" : "",
                                      s.active ? ", active" : ""));
    }
  };

  /// The next dialogs' answers, in order; a dialog with none left is answered with Return.
  std::deque<std::function<void(QDialog&)>> answers;
  QList<Shown> shown;

  int Run(QDialog& dialog) override {
    dialog.open();
    // As on a desktop, keys go to the dialog once it is up.
    const bool active = QTest::qWaitForWindowActive(&dialog);
    Shown seen{dialog.windowTitle(), {},    {}, {}, dialog.parentWidget(), dialog.isVisible(),
               dialog.isModal(),     active};
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      seen.text = box->text();
      seen.icon = box->icon();
      seen.buttons = box->standardButtons();
    }
    shown.push_back(seen);
    if (answers.empty()) {
      QTest::keyClick(&dialog, Qt::Key_Return);
    } else {
      answers.front()(dialog);
      answers.pop_front();
    }
    // An answer that leaves the dialog up is a key the dialog ignored: the test fails, and
    // the dialog is closed so that the test can end.
    if (dialog.isVisible()) {
      QTest::qFail(qPrintable("the answer left \"" + dialog.windowTitle() + "\" open"), __FILE__,
                   __LINE__);
      dialog.reject();
    }
    // And back to the window once it has gone, as a desktop's window manager does, before
    // the test types on.
    if (QWidget* owner = dialog.parentWidget()) {
      owner->window()->activateWindow();
      if (!QTest::qWaitForWindowActive(owner->window())) qWarning("the owner did not come back");
    }
    return dialog.result();
  }
};

/// One of the window's messages as the user must get it: over `owner`, modal and with the
/// keyboard, with OK alone.
inline AnsweringModalRunner::Shown Message(QWidget* owner, const QString& title,
                                           const QString& text,
                                           QMessageBox::Icon icon = QMessageBox::Warning) {
  return {title, text, icon, QMessageBox::Ok, owner, true, true, true};
}

/// One of the window's own texts, as its messages show it untranslated.
inline QString Prompt(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace window::testing
