#include "window/frmMail.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QIcon>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <array>
#include <exception>
#include <utility>

#include "order/OrderCommands.h"
#include "order/Overflow.h"
#include "window/FigureLabel.h"
#include "window/FormPlacement.h"
#include "window/FormScroller.h"
#include "window/ModalRunner.h"
#include "window/PrintModule.h"
#include "window/ScreenReaderSupport.h"
#include "window/Translation.h"
#include "window/WindowMessages.h"

namespace window {
namespace {

using order::MessageIcon;
using order::OrderField;
using order::SummaryLabel;

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

frmMail::frmMail(ModalRunner& modals, LocaleSource locale, PrintTiming printing, QWidget* parent)
    : QMainWindow(parent),
      modals_(modals),
      locale_(std::move(locale)),
      dlgCommon_(modals),
      printModule_(new PrintModule(printing, this)) {
  setObjectName(QStringLiteral("frmMail"));
  setWindowTitle(Translated(WindowMessages::kTitle));
  // The same drawing the desktop's menu shows; the window's dialogs take it from here.
  QIcon icon;
  for (const int size : {QUISTRAL_ICON_SIZES}) {
    icon.addFile(QStringLiteral(":/icons/quistral-%1.png").arg(size), QSize(size, size));
  }
  setWindowIcon(icon);
  scroller_ = new FormScroller(this);
  scroller_->setObjectName(QStringLiteral("formScroller"));
  client_ = new QWidget(scroller_);
  client_->setObjectName(QStringLiteral("client"));
  controls_ = BuildForm(*client_, *menuBar(), client_->logicalDpiY());
  placement_ = new FormPlacement(controls_, *client_);
  scroller_->setWidget(client_);
  setCentralWidget(scroller_);
  // The window is what the menu bar adds to the form's view.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  for (std::size_t command = 0; command < kMenuCommandCount; ++command) {
    connect(controls_.commands.items.at(command), &QAction::triggered, this,
            [this, command] { Run(static_cast<MenuCommand>(command)); });
  }
  screenReader_ = std::make_unique<ScreenReaderSupport>(controls_);
  printModule_->OnLateOutcome([this](const PrintOutcome& outcome) { ShowPrintOutcome(outcome); });
  FitToScreen();
  controls_.textBoxes[OrderField::Name]->setFocus();
}

frmMail::~frmMail() = default;

bool frmMail::PrintsEnded(std::chrono::milliseconds within) { return printModule_->Ended(within); }

void frmMail::closeEvent(QCloseEvent* event) {
  // The program ends with the window: a print under way gives up now, and says nothing.
  printModule_->Quit();
  QMainWindow::closeEvent(event);
}

bool frmMail::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  const QEvent::Type type = event->type();
  const bool screen = type == QEvent::ScreenChangeInternal;
  if (screen) placement_->Remeasure();  // its size, and perhaps its DPI
  // The frame is known once shown and placed, estimated before; a move only compares rooms.
  if (screen || type == QEvent::Show || type == QEvent::Move) FitToScreen();
  // Placed again for a font, language or screen: the focused field stays in view.
  if (screen || type == QEvent::FontChange || type == QEvent::LanguageChange) ShowFocus();
  return handled;
}

void frmMail::Run(MenuCommand command) {
  switch (command) {
    case MenuCommand::PrintForm:
      return mnuFilePrintClick();
    case MenuCommand::Summary:
      return mnuFileSummaryClick();
    case MenuCommand::Exit:
      return mnuFileExitClick();
    case MenuCommand::NextItem:
      return mnuEditNextClick();
    case MenuCommand::NextOrder:
      return mnuEditNextOrderClick();
    case MenuCommand::Font:
      return mnuEditFontClick();
    case MenuCommand::Color:
      return mnuEditColorClick();
    case MenuCommand::About:
      return mnuHelpAboutClick();
  }
}

void frmMail::mnuFilePrintClick() {
  try {
    // Recorded here, on the window's thread, as the form is shown; printed on a worker.
    ShowPrintOutcome(printModule_->Print(PrintModule::PagePicture(*client_), client_->size(),
                                         windowTitle(), modals_, *this));
  } catch (const std::exception& failure) {
    // No exception may leave a Qt slot: the program would end, and the order with it.
    ShowWindowMessage(Translated(WindowMessages::kPrintFailedPrompt),
                      QString::fromLocal8Bit(failure.what()));
  }
}

void frmMail::ShowPrintOutcome(const PrintOutcome& outcome) {
  const QString& detail = outcome.detail;
  switch (outcome.result) {
    case PrintResult::Queued:
    case PrintResult::Cancelled:
      return;
    case PrintResult::NoPrinter:
      return ShowWindowMessage(Translated(WindowMessages::kNoPrinterPrompt));
    case PrintResult::Unavailable:
      return ShowWindowMessage(Translated(WindowMessages::kPrintUnavailablePrompt));
    case PrintResult::NotAnswered:
      // Named once the print system has said which server it asks; not if it stuck before.
      return ShowWindowMessage(
          detail.isEmpty() ? Translated(WindowMessages::kNoAnswerUnnamedPrompt)
                           : Translated(WindowMessages::kNoAnswerPrompt).arg(Isolated(detail)));
    case PrintResult::Unreachable:
      return ShowWindowMessage(
          Translated(WindowMessages::kUnreachablePrompt).arg(Isolated(detail)));
    case PrintResult::CancelledLate:
      return ShowWindowMessage(
          outcome.timedOut ? Translated(WindowMessages::kAnsweredLatePrompt).arg(Isolated(detail))
                           : Translated(WindowMessages::kCancelledLatePrompt));
    case PrintResult::NotCancelled:
      return ShowWindowMessage(
          outcome.timedOut
              ? Translated(WindowMessages::kAnsweredLateNotCancelledPrompt).arg(Isolated(detail))
              : Translated(WindowMessages::kNotCancelledPrompt));
    case PrintResult::Failed:
      return ShowWindowMessage(Translated(WindowMessages::kPrintFailedPrompt), detail);
  }
}

void frmMail::mnuFileSummaryClick() {
  RunOrderCommand([this] { order::mnuFileSummary(*this, ledger_, locale_()); });
  ShowFigures();
}

void frmMail::mnuFileExitClick() {
  // The last window closing ends the program; the order on screen goes with it.
  close();
}

void frmMail::mnuEditNextClick() {
  RunOrderCommand([this] { order::mnuEditNext(*this, ledger_, locale_()); });
}

void frmMail::mnuEditNextOrderClick() {
  RunOrderCommand([this] { order::mnuEditNextOrder(*this, ledger_); });
}

void frmMail::mnuEditFontClick() {
  dlgCommon_.SetFont(placement_->ChosenFont());
  dlgCommon_.SetFlags(dlgCommon::kScreenFonts);
  // Cancel changes nothing: figures that followed the desktop's font go on following it.
  if (!dlgCommon_.ShowFont(*this)) return;
  placement_->SetChosenFont(dlgCommon_.Font());
  PlaceNow();
}

void frmMail::mnuEditColorClick() {
  const QLabel* reference = controls_.figures[SummaryLabel::AmountDue];
  dlgCommon_.SetFlags(dlgCommon::kInitialColor);
  dlgCommon_.SetColor(reference->palette().color(reference->foregroundRole()).rgba());
  dlgCommon_.ShowColor(*this);
  for (QLabel* figure : controls_.figures.items) {
    QPalette palette = figure->palette();
    palette.setColor(figure->foregroundRole(), QColor::fromRgba(dlgCommon_.Color()));
    figure->setPalette(palette);
  }
}

void frmMail::mnuHelpAboutClick() {
  ShowMessage(WindowMessages::kAboutPrompt, WindowMessages::kAboutTitle, MessageIcon::None);
}

template <typename Command>
void frmMail::RunOrderCommand(Command command) {
  try {
    command();
  } catch (const order::Overflow&) {
    // The commands change nothing before they can fail, so the order on screen is intact.
    ShowMessage(WindowMessages::kOverflowPrompt, WindowMessages::kTitle, MessageIcon::Exclamation);
  } catch (const std::exception& failure) {
    // No exception may leave a Qt slot: the program would end, and the order with it.
    ShowWindowMessage(Translated(WindowMessages::kCommandFailedPrompt),
                      QString::fromLocal8Bit(failure.what()));
  }
  // Once for the command's four figures, rather than once for each.
  PlaceNow();
}

std::string frmMail::GetText(OrderField field) const {
  return controls_.textBoxes[field]->text().toStdString();
}

void frmMail::SetText(OrderField field, std::string_view text) {
  controls_.textBoxes[field]->setText(FromUtf8(text));
}

void frmMail::SetCaption(SummaryLabel label, std::string_view text) {
  controls_.figures[label]->setText(FromUtf8(text));
}

void frmMail::PlaceNow() {
  placement_->invalidate();
  placement_->activate();
  layout()->activate();
  ShowFocus();
}

void frmMail::ShowFocus() {
  // The window's own, kept while a message box it showed hands the focus back.
  if (QWidget* focused = focusWidget(); client_->isAncestorOf(focused)) {
    scroller_->ShowField(*focused);
  }
}

void frmMail::ShowFigures() {
  // All four with their captions, or else alone; where the view holds neither, the total.
  FormScroller::Area all;
  FormScroller::Area figures{{controls_.figures.items.begin(), controls_.figures.items.end()}};
  for (const SummaryLabel label : order::kSummaryLabels) {
    all.widgets.insert(all.widgets.end(),
                       {controls_.figures[label], controls_.figureCaptions[label]});
  }
  const QWidget* total = controls_.figures[SummaryLabel::FinalTotal];
  scroller_->BringIntoView({all, figures, {{total, all.widgets.back()}}, {{total}, true}});
}

void frmMail::FitToScreen() {
  // What the window adds to the form's view: the menu bar, and the frame the window manager
  // draws. The frame is known once the window is shown; until then a title bar of the
  // style's is allowed for.
  const QSize frame = isVisible() ? frameGeometry().size() - geometry().size()
                                  : QSize(0, style()->pixelMetric(QStyle::PM_TitleBarHeight));
  const QSize room =
      screen()->availableGeometry().size() - frame - QSize(0, menuBar()->sizeHint().height());
  placement_->SetRoom(room);
  scroller_->SetRoom(room);
}

void frmMail::SetFocus(OrderField field) {
  QLineEdit* textBox = controls_.textBoxes[field];
  textBox->setFocus(Qt::OtherFocusReason);
  // A refused entry is selected, so typing replaces it.
  textBox->selectAll();
  // A screen reader does not present a focus change that comes as a menu closes (Orca
  // still tracks the menu when the focus event reaches it), so Next Item's move to
  // Description went unheard. It does present a caret move in a box it is not on.
  if (QAccessible::isActive()) {
    QAccessibleTextCursorEvent moved(textBox, textBox->cursorPosition());
    QAccessible::updateAccessibility(&moved);
  }
}

void frmMail::ShowWindowMessage(const QString& prompt, const QString& detail, MessageIcon icon,
                                const QString& title) {
  QMessageBox box(icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                  title.isEmpty() ? Translated(WindowMessages::kTitle) : title, prompt,
                  QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("messageBox"));
  box.setInformativeText(detail);
  modals_.Run(box);
}

void frmMail::ShowMessage(std::string_view prompt, std::string_view title, MessageIcon icon) {
  ShowWindowMessage(Translated(prompt), {}, icon, Translated(title));
}

}  // namespace window
