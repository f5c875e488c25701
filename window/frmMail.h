#pragma once

#include <QMainWindow>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "order/OrderFormView.h"
#include "order/OrderLedger.h"
#include "window/FormBuilder.h"
#include "window/PrintTiming.h"
#include "window/dlgCommon.h"

namespace order {
class LocaleServices;
}

namespace window {

class FormScroller;
class ModalRunner;
class PrintModule;
struct PrintOutcome;
class ScreenReaderSupport;
class SummaryFit;

/// The order form: the one window of the program. It owns the order's ledger, shows the
/// order in its controls and starts every command from its menus; the order rules
/// themselves live in the order library, which reaches the controls through
/// OrderFormView.
class frmMail : public QMainWindow, private order::OrderFormView {
  Q_OBJECT

 public:
  /// Gives the locale services a command reads and formats the order's numbers with.
  /// Asked for only when a command runs, so the locale data is loaded after the window
  /// is on screen rather than before.
  using LocaleSource = std::function<const order::LocaleServices&()>;

  /// `modals` runs every message box the window shows and must outlive it.
  /// `printing` says how long Print Form waits on the print system.
  frmMail(ModalRunner& modals, LocaleSource locale, PrintTiming printing = {},
          QWidget* parent = nullptr);
  ~frmMail() override;

  /// Whether every print has ended, waiting up to `within` for them once the window is
  /// closed: a print stuck in the system's name lookup cannot be stopped.
  bool PrintsEnded(std::chrono::milliseconds within);

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  /// Places the form for the fonts it is shown in: scaled with the desktop's font, within
  /// the screen, keeping what is typed and shown.
  void FollowDesktopFont();

  void mnuFilePrintClick();
  void mnuFileSummaryClick();
  void mnuFileExitClick();
  void mnuEditNextClick();
  void mnuEditNextOrderClick();
  void mnuEditFontClick();
  void mnuEditColorClick();
  void mnuHelpAboutClick();

  /// Runs a menu command's handler; the compiler checks that every command has one.
  void Run(MenuCommand command);

  /// Runs one order command; an Overflow is reported, and the program carries on.
  template <typename Command>
  void RunOrderCommand(Command command);

  /// What became of a print, said where there is something to say.
  void ShowPrintOutcome(const PrintOutcome& outcome);
  /// One of the window's own warnings, with what the print system said below it.
  void ShowWindowMessage(const QString& prompt, const QString& detail = {});

  /// Fits the Summary to its figures, within the screen the window is on.
  void RefitSummary();
  /// Shows the client area whole where the screen holds it; otherwise in a scroll area that
  /// takes the screen's room, so that the text keeps the size the desktop asks for.
  void FitClientToScreen();
  /// Scrolls the form so that a control of it shows whole.
  void BringIntoView(const QWidget& control);
  /// The largest client area the screen the window is on holds.
  QSize ClientRoom() const;

  std::string GetText(order::OrderField field) const override;
  void SetText(order::OrderField field, std::string_view text) override;
  void SetCaption(order::SummaryLabel label, std::string_view text) override;
  void SetFocus(order::OrderField field) override;
  void ShowMessage(std::string_view prompt, std::string_view title,
                   order::MessageIcon icon) override;

  ModalRunner& modals_;
  LocaleSource locale_;
  order::OrderLedger ledger_;
  dlgCommon dlgCommon_;
  /// Owned by the window as its child; behind a pointer, so that the module loader stays
  /// out of everything that includes the window.
  PrintModule* printModule_ = nullptr;
  FormWidgets controls_;
  /// The form itself: the window's central widget, or the scroll area's where it scrolls.
  QWidget* client_ = nullptr;
  /// Only while the form is larger than the screen's room; owned by the window.
  FormScroller* scroller_ = nullptr;
  /// Brings the focused field into view; ended before the window is taken apart.
  QMetaObject::Connection focusFollower_;
  std::unique_ptr<ScreenReaderSupport> screenReader_;
  std::unique_ptr<SummaryFit> summaryFit_;
  /// Set when a command has written a figure, so the Summary is fitted once it is done.
  bool figuresChanged_ = false;
};

}  // namespace window
