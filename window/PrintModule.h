#pragma once

#include <QLibrary>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "print/PrintInterface.h"
#include "window/PrintTiming.h"

class QPicture;
class QThread;
class QWidget;

namespace window {

class ModalRunner;

/// What a print came to, with the server's name or its reason for the message.
struct PrintOutcome {
  PrintResult result;
  QString detail;
  /// The print server's time ran out, rather than the user cancelling.
  bool timedOut = false;
};

/// Print Form's module, loaded the first time the form is printed, so that only sessions that
/// print load the print system's library. Each print runs on a thread of its own, which
/// signals its end: the window's thread never waits on the print system.
class PrintModule : public QObject {
  Q_OBJECT

 public:
  /// The module installed with the program, found from the program's own folder.
  explicit PrintModule(PrintTiming timing = {}, QObject* parent = nullptr);
  /// The module at `path`; a relative path is taken from the program's folder.
  PrintModule(const QString& path, PrintTiming timing, QObject* parent = nullptr);
  /// Stops every print and waits for its thread (see Ended).
  ~PrintModule() override;
  PrintModule(const PrintModule&) = delete;
  PrintModule& operator=(const PrintModule&) = delete;

  /// Prints `page`, the form of `size`, on the default printer and waits until the print
  /// system has taken it, refused it, or had its time. Meanwhile the window paints, and keeps
  /// what is typed for later; after the notice delay a "Printing…" notice on `owner`, run
  /// through `modals`, offers Cancel, which ends the wait at once. Unavailable where the
  /// module cannot be loaded (the reason goes to standard error); Cancelled, starting
  /// nothing, while another print is waited for.
  PrintOutcome Print(QPicture page, QSize size, const QString& jobTitle, ModalRunner& modals,
                     QWidget& owner);

  /// Told what became of a cancelled print where a page may come out of it after all; while
  /// another print is waited for, once that one is over.
  void OnLateOutcome(std::function<void(const PrintOutcome&)> told) { told_ = std::move(told); }

  /// The window is closing: every print gives up now, and nothing more is said.
  void Quit();
  /// Whether every print's thread has ended, waiting up to `within` for them.
  bool Ended(std::chrono::milliseconds within);

  /// The form as shown, recorded as drawing commands: text stays text at the printer's dots.
  static QPicture PagePicture(QWidget& form);

 signals:
  /// A print's thread is done, and what became of the print is known.
  void Settled(window::PrintResult result);
  /// Ends the wait of the print under way.
  void WaitOver();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Worker {
    std::shared_ptr<PrintTask> task;
    std::unique_ptr<QThread> thread;
    /// Cancelled: what it came to is told only where a page may come out.
    bool cancelled = false;
    /// Told already, as Print's own answer.
    bool answered = false;
  };
  std::list<Worker>::iterator Find(const PrintTask* task);
  void WorkerDone(const PrintTask* task);
  static PrintOutcome OutcomeOf(const PrintTask& task, bool cancelled);
  /// Tells the late outcomes that came while a print was waited for.
  void TellHeld();

  QLibrary library_;
  PrintPageFunction print_ = nullptr;
  PrintTiming timing_;
  /// Every print's thread until it has ended, cancelled ones too.
  std::list<Worker> workers_;
  /// The print that Print waits for, if any.
  const PrintTask* waitedFor_ = nullptr;
  std::vector<PrintOutcome> held_;
  bool quitting_ = false;
  std::function<void(const PrintOutcome&)> told_;
};

}  // namespace window
