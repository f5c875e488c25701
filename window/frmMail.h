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

class FormPlacement;
class FormScroller;
class ModalRunner;
class PrintModule;
struct PrintOutcome;
class ScreenReaderSupport;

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

  /// Gives the form and its view the largest room the screen the window is on holds.
  void FitToScreen();
  /// Places the form for what it shows now, and the window around it, before anything is
  /// brought into view.
  void PlaceNow();
  /// Scrolls the form to the four figures, or to the total where they do not all fit.
  void ShowFigures();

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
  /// The form itself, in the scroll area that is the window's central widget.
  QWidget* client_ = nullptr;
  FormScroller* scroller_ = nullptr;
  /// The client's layout, owned by it.
  FormPlacement* placement_ = nullptr;
  std::unique_ptr<ScreenReaderSupport> screenReader_;
};

}  // namespace window
