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

/// The order form, the program's one window: it owns the ledger, shows the order and starts
/// each command from its menus; the rules live in the order library, behind OrderFormView.
class frmMail : public QMainWindow, private order::OrderFormView {
  Q_OBJECT

 public:
  /// The locale services a command reads and writes numbers with: asked for only when a
  /// command runs, so that the locale data loads after the window is on screen.
  using LocaleSource = std::function<const order::LocaleServices&()>;

  /// `modals` runs every message box and must outlive the window; `printing` bounds Print Form.
  frmMail(ModalRunner& modals, LocaleSource locale, PrintTiming printing = {},
          QWidget* parent = nullptr);
  ~frmMail() override;

  /// Whether every print has ended, waiting up to `within`: one stuck in the system's name
  /// lookup cannot be stopped.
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
  /// A message box, a warning unless said otherwise, with `detail` below it.
  void ShowWindowMessage(const QString& prompt, const QString& detail = {},
                         order::MessageIcon icon = order::MessageIcon::Exclamation,
                         const QString& title = {});

  /// Gives the form and its view the largest room the window's screen holds.
  void FitToScreen();
  /// Places the form and the window for what they show now; the focused field stays in view.
  void PlaceNow();
  void ShowFocus();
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
  /// A child of the window, behind a pointer: the module loader stays out of this header.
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
