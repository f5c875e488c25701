#pragma once

// What the window and the print module share, and no more: the window loads the module at
// run time and never links it, so this is the whole of what the two agree on.

#include <QColor>
#include <QPicture>
#include <QSize>
#include <QString>
#include <atomic>
#include <chrono>

namespace window {

/// What became of a request to print.
enum class PrintResult {
  /// The job is in the default printer's queue.
  Queued,
  /// The print server answered, and it has no default printer to send the job to; or
  /// no print server was named and none runs on this machine.
  NoPrinter,
  /// The print server that the user's settings name refused the connection, or could not
  /// be reached at all.
  Unreachable,
  /// The print server did not answer in time: nothing of the page is in its queue.
  NotAnswered,
  /// The user cancelled before the page reached the printer: nothing is printed.
  Cancelled,
  /// The whole page had reached the printer's queue when the user cancelled or the time ran
  /// out: the job was cancelled there, but the printer may have started on it.
  CancelledLate,
  /// The whole page had reached the printer's queue when the user cancelled or the time ran
  /// out, and the job could not be cancelled: a page may come out.
  NotCancelled,
  /// The page could not be made, or the printer or its server refused the job.
  Failed,
  /// The print module could not be loaded: there is nothing to print with.
  Unavailable,
};

/// One print, handed from the window to the print module's worker thread. The worker owns
/// it with the window: whichever lets go last frees it.
struct PrintTask {
  /// The form as shown, recorded as drawing commands on the window's thread: the worker's
  /// own copy, played at the printer's resolution.
  QPicture page;
  /// The form's size on screen, in the picture's units.
  QSize size;
  /// The picture's resolution, taken on the window's thread: a picture plays at its own
  /// size in inches unless scaled.
  int dotsPerInch = 96;
  /// The form's background, which the picture leaves to its window.
  QColor background;
  QString title;
  /// When the print system has had its time: the worker gives up waiting then.
  std::chrono::steady_clock::time_point deadline;
  /// Set by the window when the user cancels or the window closes: the worker hands nothing
  /// more to the print server, and cancels a job it had already handed over.
  std::atomic<bool> cancelled = false;
  /// Set with `cancelled`: libcups polls it while it connects, and stops.
  std::atomic<int> stop = 0;
  /// Set when the window closes: the program is ending, and the worker stops waiting even
  /// on the cancelling of a job. libcups polls it while it connects for that.
  std::atomic<int> ending = 0;

  /// The print server's name, to be read once the worker is done.
  QString server;
  /// The worker's answer, to be read once the worker is done.
  PrintResult result = PrintResult::Failed;
  /// Whether the worker stopped because its time ran out rather than on Cancel.
  bool timedOut = false;
  /// The reason the printer or its server gave for refusing the job.
  QString reason;
  /// Set last by the worker: the answer above is complete.
  std::atomic<bool> done = false;
};

}  // namespace window

/// The print module's one entry point, which the window looks up by this name: prints
/// the task's page on the default printer, across the printable area's width and at its
/// top, and fills in the task's answer. Runs on a worker thread and blocks on the print
/// system, never long past the task's deadline or its Cancel.
extern "C" void QuistralPrintPage(window::PrintTask& task);
inline constexpr const char* kPrintPageSymbol = "QuistralPrintPage";
using PrintPageFunction = decltype(&QuistralPrintPage);
