#include "window/frmMail.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QIcon>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <array>
#include <exception>
#include <utility>

#include "order/OrderCommands.h"
#include "order/Overflow.h"
#include "window/FigureLabel.h"
#include "window/FontFactor.h"
#include "window/FormScroller.h"
#include "window/ModalRunner.h"
#include "window/PrintModule.h"
#include "window/ScreenReaderSupport.h"
#include "window/SummaryFit.h"
#include "window/Translation.h"
#include "window/WindowMessages.h"

namespace window {
namespace {

using order::MessageIcon;
using order::OrderField;
using order::SummaryLabel;

/// The order commands' messages, which the window shows translated by their English text:
/// the order core has no Qt. Listed here for lupdate, which finds the texts to translate.
[[maybe_unused]] constexpr std::array kOrderMessages{
    QT_TRANSLATE_NOOP("Quistral", "Enter a numeric quantity."),
    QT_TRANSLATE_NOOP("Quistral", "Enter a numeric weight amount."),
    QT_TRANSLATE_NOOP("Quistral", "Enter a numeric price amount."),
    QT_TRANSLATE_NOOP("Quistral", "Validation Error"),
};

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// Every message box the window shows, owned by the window and run through `modals`.
void ShowMessageBox(ModalRunner& modals, QWidget& owner, QMessageBox::Icon icon,
                    const QString& title, const QString& prompt, const QString& detail) {
  QMessageBox box(icon, title, prompt, QMessageBox::Ok, &owner);
  box.setObjectName(QStringLiteral("messageBox"));
  box.setInformativeText(detail);
  modals.Run(box);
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
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("client"));
  setCentralWidget(client_);
  controls_ = BuildForm(*client_, *menuBar(), client_->logicalDpiY());
  // The client area has its designed size; the window is what the menu bar adds to it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  for (std::size_t command = 0; command < kMenuCommandCount; ++command) {
    connect(controls_.commands.items.at(command), &QAction::triggered, this,
            [this, command] { Run(static_cast<MenuCommand>(command)); });
  }
  screenReader_ = std::make_unique<ScreenReaderSupport>(controls_);
  summaryFit_ = std::make_unique<SummaryFit>(controls_, *client_);
  printModule_->OnLateOutcome([this](const PrintOutcome& outcome) { ShowPrintOutcome(outcome); });
  // Tab, an access key, or a command's focus: the field is brought into view where it scrolls.
  focusFollower_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (scroller_ != nullptr && now != nullptr && client_->isAncestorOf(now)) BringIntoView(*now);
  });
  FollowDesktopFont();
  controls_.textBoxes[OrderField::Name]->setFocus();
}

frmMail::~frmMail() {
  // QWidget's destructor closes the window, which moves the focus: by then this is no
  // longer an frmMail to bring anything into view.
  disconnect(focusFollower_);
}

bool frmMail::PrintsEnded(std::chrono::milliseconds within) { return printModule_->Ended(within); }

void frmMail::closeEvent(QCloseEvent* event) {
  // The program ends with the window: a print under way gives up now, and says nothing.
  printModule_->Quit();
  QMainWindow::closeEvent(event);
}

bool frmMail::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  // The desktop's font changed while the program runs: every control has taken it by now.
  if (event->type() == QEvent::ApplicationFontChange) FollowDesktopFont();
  // The window's frame is known once it is shown and placed; until then it was estimated.
  if (event->type() == QEvent::Show || event->type() == QEvent::Move) FitClientToScreen();
  return handled;
}

void frmMail::FollowDesktopFont() {
  const qreal dotsPerInch = client_->logicalDpiY();
  // The scale the fonts ask for, whatever the screen: a form larger than the screen scrolls
  // rather than drawing its text smaller than the desktop's.
  const qreal factor = std::max<qreal>(1, FontFactor(controls_, dotsPerInch));
  PlaceForm(controls_, *client_, dotsPerInch * factor);
  QFont figures = FigureFont();
  figures.setPointSizeF(figures.pointSizeF() * factor);
  summaryFit_->Redesign(figures);
  RefitSummary();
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
      return ShowWindowMessage(Translated(WindowMessages::kNoAnswerPrompt).arg(detail));
    case PrintResult::Unreachable:
      return ShowWindowMessage(Translated(WindowMessages::kUnreachablePrompt).arg(detail));
    case PrintResult::CancelledLate:
      return ShowWindowMessage(outcome.timedOut
                                   ? Translated(WindowMessages::kAnsweredLatePrompt).arg(detail)
                                   : Translated(WindowMessages::kCancelledLatePrompt));
    case PrintResult::NotCancelled:
      return ShowWindowMessage(
          outcome.timedOut ? Translated(WindowMessages::kAnsweredLateNotCancelledPrompt).arg(detail)
                           : Translated(WindowMessages::kNotCancelledPrompt));
    case PrintResult::Failed:
      return ShowWindowMessage(Translated(WindowMessages::kPrintFailedPrompt), detail);
  }
}

void frmMail::mnuFileSummaryClick() {
  RunOrderCommand([this] { order::mnuFileSummary(*this, ledger_, locale_()); });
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
  const QFont& chosen = summaryFit_->ChosenFont();
  dlgCommon_.SetFontName(chosen.family());
  dlgCommon_.SetFontBold(chosen.bold());
  dlgCommon_.SetFontItalic(chosen.italic());
  dlgCommon_.SetFontSize(static_cast<float>(chosen.pointSizeF()));
  dlgCommon_.SetFlags(dlgCommon::kScreenFonts);
  dlgCommon_.ShowFont(*this);
  QFont font(dlgCommon_.FontName());
  font.setBold(dlgCommon_.FontBold());
  font.setItalic(dlgCommon_.FontItalic());
  font.setPointSizeF(dlgCommon_.FontSize());
  summaryFit_->SetChosenFont(font);
  RefitSummary();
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
  if (std::exchange(figuresChanged_, false)) RefitSummary();
}

std::string frmMail::GetText(OrderField field) const {
  return controls_.textBoxes[field]->text().toStdString();
}

void frmMail::SetText(OrderField field, std::string_view text) {
  controls_.textBoxes[field]->setText(FromUtf8(text));
}

void frmMail::SetCaption(SummaryLabel label, std::string_view text) {
  controls_.figures[label]->setText(FromUtf8(text));
  figuresChanged_ = true;
}

void frmMail::RefitSummary() {
  summaryFit_->Refit(ClientRoom());
  FitClientToScreen();
}

void frmMail::BringIntoView(const QWidget& control) {
  const QWidget* viewport = scroller_->viewport();
  const QRect view = viewport->rect();
  QRect box(control.mapTo(viewport, QPoint()), control.size());
  // With its caption, so that the clerk sees which field it is; where the two are wider than
  // the view, the caption and the start of the box, where the text begins.
  for (const QLabel* caption : client_->findChildren<QLabel*>()) {
    if (caption->buddy() != &control) continue;
    const QRect whole = box | QRect(caption->mapTo(viewport, QPoint()), caption->size());
    QRect both = whole;
    if (both.width() > view.width()) {
      both.setWidth(view.width());
      if (client_->isRightToLeft()) both.moveRight(whole.right());
    }
    if (both.height() <= view.height()) box = both;
  }
  // Some room around it where there is room; none where the box only just fits, or an edge
  // of it would be cut.
  const QSize margin = ((view.size() - box.size()) / 2).boundedTo(QSize(50, 50)).expandedTo({});
  // How far the form must move left and up for the box to show whole.
  const auto shift = [](int first, int last, int viewFirst, int viewLast, int room) {
    if (first - room < viewFirst) return first - room - viewFirst;
    if (last + room > viewLast) return last + room - viewLast;
    return 0;
  };
  const int left = shift(box.left(), box.right(), view.left(), view.right(), margin.width());
  const int up = shift(box.top(), box.bottom(), view.top(), view.bottom(), margin.height());
  // Right to left, the horizontal bar counts from the right edge.
  QScrollBar& across = *scroller_->horizontalScrollBar();
  across.setValue(across.value() + (client_->isRightToLeft() ? -left : left));
  QScrollBar& down = *scroller_->verticalScrollBar();
  down.setValue(down.value() + up);
}

void frmMail::FitClientToScreen() {
  const QSize room = ClientRoom();
  const QSize form = client_->size();
  if (form.width() <= room.width() && form.height() <= room.height()) {
    if (scroller_ != nullptr) {
      scroller_->takeWidget();
      setCentralWidget(client_);  // deletes the scroll area, which no longer holds the form
      scroller_ = nullptr;
    }
    return;
  }
  if (scroller_ == nullptr) {
    QWidget* const focused = QApplication::focusWidget();
    takeCentralWidget();
    scroller_ = new FormScroller;
    scroller_->setObjectName(QStringLiteral("formScroller"));
    scroller_->setWidget(client_);
    setCentralWidget(scroller_);
    if (focused != nullptr && client_->isAncestorOf(focused)) focused->setFocus();
  }
  // A scroll bar takes room across it, which can make the other one needed too.
  const int bar = scroller_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller_);
  QSize wanted = form;
  bool across = false;
  bool down = false;
  for (int pass = 0; pass < 2; ++pass) {
    if (!down && wanted.height() > room.height()) {
      down = true;
      wanted.rwidth() += bar;
    }
    if (!across && wanted.width() > room.width()) {
      across = true;
      wanted.rheight() += bar;
    }
  }
  scroller_->setFixedSize(wanted.boundedTo(room));
}

QSize frmMail::ClientRoom() const {
  // What the window adds to its client area: the menu bar, and the frame the window
  // manager draws. The frame is known once the window is shown; until then a title bar of
  // the style's is allowed for. (Not the client area's own size, which the fit is setting.)
  const QSize frame = isVisible() ? frameGeometry().size() - geometry().size()
                                  : QSize(0, style()->pixelMetric(QStyle::PM_TitleBarHeight));
  return screen()->availableGeometry().size() - frame - QSize(0, menuBar()->sizeHint().height());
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

void frmMail::ShowWindowMessage(const QString& prompt, const QString& detail) {
  ShowMessageBox(modals_, *this, QMessageBox::Warning, Translated(WindowMessages::kTitle), prompt,
                 detail);
}

void frmMail::ShowMessage(std::string_view prompt, std::string_view title, MessageIcon icon) {
  ShowMessageBox(modals_, *this,
                 icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                 Translated(title), Translated(prompt), {});
}

}  // namespace window
