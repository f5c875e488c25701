#include "window/PrintModule.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QPainter>
#include <QPicture>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "window/ModalRunner.h"
#include "window/Translation.h"

namespace window {
namespace {

/// Holds the input meant for the program's windows while it lives, and hands it on in order
/// after: no key typed while a print starts is lost. Closing a window goes through at once.
class InputHold final : public QObject {
 public:
  InputHold() { QCoreApplication::instance()->installEventFilter(this); }
  ~InputHold() override {
    QCoreApplication::instance()->removeEventFilter(this);
    for (auto& [window, event] : held_) {
      if (window != nullptr) QCoreApplication::postEvent(window, event.release());
    }
  }
  InputHold(const InputHold&) = delete;
  InputHold& operator=(const InputHold&) = delete;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    // Keys, the mouse (entering and leaving too), touch, tablets, the input method; not
    // closing, nor painting.
    const QEvent::Type type = event->type();
    if (!receiver->isWindowType() ||
        (!event->isInputEvent() && type != QEvent::InputMethod && type != QEvent::Leave)) {
      return false;
    }
    held_.emplace_back(receiver, std::unique_ptr<QEvent>(event->clone()));
    return true;
  }

 private:
  std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
};

/// Said of a print that was cancelled: only where a page may come out of it after all.
bool WorthTelling(PrintResult result) {
  return result == PrintResult::CancelledLate || result == PrintResult::NotCancelled;
}

}  // namespace

PrintModule::PrintModule(PrintTiming timing, QObject* parent)
    : PrintModule(QStringLiteral(QUISTRAL_PRINT_MODULE), timing, parent) {}

PrintModule::PrintModule(const QString& path, PrintTiming timing, QObject* parent)
    : QObject(parent),
      library_(QDir(QCoreApplication::applicationDirPath()).filePath(path)),
      timing_(timing) {
  setObjectName(QStringLiteral("printModule"));
}

PrintModule::~PrintModule() {
  Quit();
  for (Worker& worker : workers_) worker.thread->wait();
}

void PrintModule::Quit() {
  quitting_ = true;
  held_.clear();
  for (Worker& worker : workers_) {
    worker.task->cancelled = true;
    worker.task->stop = 1;
    worker.task->ending = 1;
  }
  emit WaitOver();
}

bool PrintModule::Ended(std::chrono::milliseconds within) {
  const QDeadlineTimer deadline(within);
  return std::ranges::all_of(workers_,
                             [&deadline](Worker& worker) { return worker.thread->wait(deadline); });
}

QPicture PrintModule::PagePicture(QWidget& form) {
  QPicture picture;
  form.render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  return picture;
}

bool PrintModule::eventFilter(QObject* watched, QEvent* event) {
  // The notice has come up: the wait goes on with it, and its Cancel.
  if (event->type() == QEvent::Show && watched->isWidgetType()) emit WaitOver();
  return QObject::eventFilter(watched, event);
}

PrintOutcome PrintModule::OutcomeOf(const PrintTask& task, bool cancelled) {
  PrintOutcome outcome{task.result, task.reason, task.timedOut};
  // Done before it saw the Cancel: the page is in the queue, and was not cancelled there.
  if (cancelled && outcome.result == PrintResult::Queued)
    outcome.result = PrintResult::NotCancelled;
  if (outcome.timedOut || outcome.result == PrintResult::NotAnswered ||
      outcome.result == PrintResult::Unreachable) {
    outcome.detail = task.server;
  }
  return outcome;
}

std::list<PrintModule::Worker>::iterator PrintModule::Find(const PrintTask* task) {
  return std::ranges::find_if(workers_,
                              [task](const Worker& each) { return each.task.get() == task; });
}

void PrintModule::WorkerDone(const PrintTask* task) {
  const auto worker = Find(task);
  if (worker == workers_.end()) return;
  // It has sent its last signal: what is left of it returns at once.
  worker->thread->wait();
  const bool cancelled = worker->cancelled;
  const bool answered = worker->answered;
  const bool waited = task == waitedFor_;
  const std::shared_ptr<PrintTask> done = worker->task;
  workers_.erase(worker);
  if (!done->done.load(std::memory_order_acquire)) done->result = PrintResult::Failed;
  const PrintOutcome outcome = OutcomeOf(*done, cancelled);
  emit Settled(outcome.result);
  if (waited) {
    emit WaitOver();
    return;
  }
  if (answered || quitting_ || !WorthTelling(outcome.result)) return;
  if (waitedFor_ != nullptr) {
    held_.push_back(outcome);
  } else if (told_) {
    told_(outcome);
  }
}

void PrintModule::TellHeld() {
  for (const PrintOutcome& outcome : std::exchange(held_, {})) {
    if (told_ && !quitting_) told_(outcome);
  }
}

PrintOutcome PrintModule::Print(QPicture page, QSize size, const QString& jobTitle,
                                ModalRunner& modals, QWidget& owner) {
  // One at a time: a second print (an assistive tool's, while input is held) nested in the
  // first's wait would end the first's notice, as if cancelled.
  if (quitting_ || waitedFor_ != nullptr) return {PrintResult::Cancelled, {}};
  if (print_ == nullptr) {
    print_ = reinterpret_cast<PrintPageFunction>(library_.resolve(kPrintPageSymbol));
    if (print_ == nullptr) {
      qWarning("quistral: printing is not available: %s", qPrintable(library_.errorString()));
      return {PrintResult::Unavailable, {}};
    }
  }
  auto task = std::make_shared<PrintTask>();
  task->page = std::move(page);
  task->size = size;
  task->dotsPerInch = task->page.logicalDpiX();
  task->background = owner.palette().color(owner.backgroundRole());
  task->title = jobTitle;
  task->deadline = std::chrono::steady_clock::now() + timing_.bound;
  // Listed before it starts, so that nothing can fail between its start and its listing.
  Worker& worker = workers_.emplace_back(Worker{
      task, std::unique_ptr<QThread>(QThread::create([task, print = print_] { print(*task); }))});
  connect(worker.thread.get(), &QThread::finished, this,
          [this, raw = task.get()] { WorkerDone(raw); });
  worker.thread->start();
  if (!worker.thread->isRunning() && !worker.thread->isFinished()) {
    workers_.pop_back();  // the system gave it no thread
    return {PrintResult::Failed, {}};
  }
  waitedFor_ = task.get();
  const auto finished = [&task] { return task->done.load(std::memory_order_acquire); };
  const auto over = [this, &task](bool userCancelled) -> PrintOutcome {
    waitedFor_ = nullptr;
    const auto worker = Find(task.get());
    PrintOutcome outcome{PrintResult::Cancelled, {}};
    if (quitting_) {  // the window is closing: nothing more is said
    } else if (task->done.load(std::memory_order_acquire)) {
      outcome = OutcomeOf(*task, userCancelled);
      if (worker != workers_.end()) worker->answered = true;  // its end need not say it again
    } else if (worker != workers_.end()) {
      // Cancelled: the worker stops, and cancels a job handed over; told once done, if at all.
      worker->cancelled = true;
      task->cancelled = true;
      task->stop = 1;
    }
    TellHeld();
    return outcome;
  };

  // The notice shows itself after its minimum duration, unless the print is over by then.
  //: The notice shown while the form goes to the printer.
  QProgressDialog notice(Translated(QT_TRANSLATE_NOOP("Quistral", "Printing…")),
                         //: The printing notice's button: stops printing.
                         Translated(QT_TRANSLATE_NOOP("Quistral", "Cancel")), 0, 0, &owner);
  notice.setObjectName(QStringLiteral("printingNotice"));
  notice.setWindowTitle(owner.windowTitle());
  notice.setWindowModality(Qt::WindowModal);
  notice.setMinimumDuration(static_cast<int>(timing_.notice.count()));
  notice.setValue(0);  // from now
  notice.installEventFilter(this);
  // Until then the window paints and answers the accessibility bus; typing waits.
  {
    const InputHold typing;
    QEventLoop loop;
    connect(this, &PrintModule::WaitOver, &loop, &QEventLoop::quit);
    if (!finished() && !quitting_ && !notice.isVisible()) loop.exec();
  }
  notice.removeEventFilter(this);
  if (finished() || quitting_) return over(false);
  connect(this, &PrintModule::WaitOver, &notice, &QDialog::accept);
  const bool userCancelled = modals.Run(notice) != QDialog::Accepted;
  return over(userCancelled);
}

}  // namespace window
