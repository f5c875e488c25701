#include "window/PrintModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <thread>

#include "window/ModalRunner.h"
#include "window/Translation.h"

namespace window {
namespace {

/// How often the window looks whether the worker is done.
constexpr std::chrono::milliseconds kPoll{20};
constexpr qreal kPageImageScale = 4;

}  // namespace

PrintModule::PrintModule(PrintTiming timing)
    : PrintModule(QStringLiteral(QUISTRAL_PRINT_MODULE), timing) {}

PrintModule::PrintModule(const QString& path, PrintTiming timing)
    : library_(QDir(QCoreApplication::applicationDirPath()).filePath(path)), timing_(timing) {}

PrintModule::~PrintModule() { Reap(timing_.bound); }

void PrintModule::Reap(std::chrono::milliseconds limit) {
  const auto finished = [](const Worker& worker) {
    return worker.task->done.load(std::memory_order_acquire);
  };
  if (limit.count() > 0) {
    for (Worker& worker : workers_) {
      worker.task->cancelled = true;
      worker.task->stop = 1;
    }
    // Every wait of a worker's looks at the flags at least every quarter second.
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!std::ranges::all_of(workers_, finished) && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(kPoll);
    }
  }
  std::erase_if(workers_, [&](Worker& worker) {
    if (finished(worker)) {
      worker.thread.join();
      return true;
    }
    if (limit.count() > 0) {
      // Stuck where libcups does not look (a name lookup of the server): it holds a share
      // of its task, touches nothing else, and hands nothing over once it returns.
      worker.thread.detach();
      return true;
    }
    return false;
  });
}

void PrintModule::WatchCancelled(std::shared_ptr<PrintTask> task) {
  cancelledWatch_.disconnect();
  cancelledWatch_.setInterval(kPoll * 5);
  QObject::connect(&cancelledWatch_, &QTimer::timeout, [this, task = std::move(task)] {
    if (!task->done.load(std::memory_order_acquire)) return;
    cancelledWatch_.stop();
    // Queued: the whole page reached the queue before the worker saw the Cancel.
    const bool sent =
        task->result == PrintResult::Queued || task->result == PrintResult::CancelledLate;
    if (sent && lateCancel_) lateCancel_();
  });
  cancelledWatch_.start();
}

QImage PrintModule::PageImage(QWidget& form) {
  QImage image(form.size() * kPageImageScale, QImage::Format_RGB32);
  image.setDevicePixelRatio(kPageImageScale);
  image.fill(form.palette().color(form.backgroundRole()));
  form.render(&image);
  return image;
}

PrintOutcome PrintModule::Print(const QImage& page, const QString& jobTitle, ModalRunner& modals,
                                QWidget& owner) {
  if (print_ == nullptr) {
    print_ = reinterpret_cast<PrintPageFunction>(library_.resolve(kPrintPageSymbol));
    if (print_ == nullptr) {
      // The reason is for whoever installed the program; the user is told printing is out.
      qWarning("quistral: printing is not available: %s", qPrintable(library_.errorString()));
      return {PrintResult::Unavailable, {}};
    }
  }
  Reap();
  auto task = std::make_shared<PrintTask>();
  task->page = page;
  task->title = jobTitle;
  task->deadline = std::chrono::steady_clock::now() + timing_.bound;
  workers_.push_back({task, std::thread([task, print = print_] { print(*task); })});

  const auto done = [&task] { return task->done.load(std::memory_order_acquire); };
  QElapsedTimer waited;
  waited.start();
  const auto past = [&waited](std::chrono::milliseconds limit) {
    return waited.elapsed() >= limit.count();
  };
  QTimer poll;
  poll.setInterval(kPoll);

  // A normal print is over before anyone would notice: until then the window paints and
  // answers the accessibility bus, and keeps what is typed for later.
  {
    QEventLoop loop;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
      if (done() || past(timing_.notice)) loop.quit();
    });
    poll.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    poll.disconnect();
  }
  if (!done()) {
    //: The notice shown while the form goes to the printer.
    QProgressDialog notice(Translated(QT_TRANSLATE_NOOP("Quistral", "Printing…")),
                           //: The printing notice's button: stops printing.
                           Translated(QT_TRANSLATE_NOOP("Quistral", "Cancel")), 0, 0, &owner);
    notice.setObjectName(QStringLiteral("printingNotice"));
    notice.setWindowTitle(owner.windowTitle());
    notice.setWindowModality(Qt::WindowModal);
    notice.setMinimumDuration(0);
    bool timedOut = false;
    QObject::connect(&poll, &QTimer::timeout, &notice, [&] {
      if (done()) {
        notice.accept();
      } else if (past(timing_.bound)) {
        timedOut = true;
        notice.accept();
      }
    });
    modals.Run(notice);
    poll.stop();
    if (!done()) {
      // Cancelled, or out of time: the worker hands nothing more over, and cancels a job
      // it had handed over whole.
      task->cancelled = true;
      task->stop = 1;
      if (timedOut) {
        return {PrintResult::NotAnswered,
                task->serverNamed.load(std::memory_order_acquire) ? task->server : QString()};
      }
      // Cancel ends the wait at once; should the page have reached the queue whole, the
      // window is told once the worker is done.
      WatchCancelled(task);
      return {PrintResult::Cancelled, {}};
    }
  }
  const bool named =
      task->result == PrintResult::NotAnswered || task->result == PrintResult::Unreachable;
  return {task->result, named ? task->server : task->reason};
}

}  // namespace window
