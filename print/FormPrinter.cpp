#include "print/PrintInterface.h"

#include <cups/cups.h>

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>

#include "print/FlatPaintDevice.h"

namespace window {
namespace {

using Clock = std::chrono::steady_clock;

/// How long libcups waits on a silent server before it asks whether to go on: a request it
/// gives up on may be tried again a few times over, and each try takes this long to end.
constexpr double kSilence = 0.05;

constexpr int kPageDotsPerInch = 600;

/// Writes the page as a PDF, the format the print system takes from every program: the
/// form's drawing played at the printer's resolution, its width across the printable area
/// and at its top, so that text stays text. It is played through a FlatPaintDevice: a
/// PostScript printer's filter would make a picture of the whole page for the least
/// translucent shadow on it.
bool WritePage(QIODevice& document, const PrintTask& task, const QPageLayout& page) {
  QPdfWriter writer(&document);
  writer.setPageLayout(page);
  writer.setResolution(kPageDotsPerInch);
  writer.setTitle(task.title);
  writer.setCreator(QStringLiteral("Quistral"));
  QPainter pdf;
  if (task.size.isEmpty() || !pdf.begin(&writer)) return false;
  FlatPaintDevice flat(pdf, writer, task.background);
  QPainter painter;
  if (!painter.begin(&flat)) return false;
  const QRectF printable = painter.viewport();
  const QSizeF form(task.size);
  const qreal scale =
      std::min(printable.width() / form.width(), printable.height() / form.height());
  painter.translate(printable.left() + (printable.width() - form.width() * scale) / 2,
                    printable.top());
  painter.scale(scale, scale);
  painter.setClipRect(QRectF(QPointF(), form));
  painter.fillRect(QRectF(QPointF(), form), task.background);
  // The widgets' drawing scales itself from the picture's resolution to the printer's.
  const qreal played = qreal(task.dotsPerInch) / flat.logicalDpiX();
  painter.scale(played, played);
  painter.drawPicture(0, 0, task.page);
  return painter.end() && pdf.end();
}

/// Asked by libcups whenever the server has been silent for a while: go on waiting?
int GoOnWaiting(http_t* /*http*/, void* data) {
  const auto& task = *static_cast<const PrintTask*>(data);
  return !task.cancelled && Clock::now() < task.deadline ? 1 : 0;
}

/// The destination's own paper and margins, as its server gives them: its default media
/// (the size its driver defaults to), or libcups's choice of default; A4 where there is none.
QPageLayout PageOf(http_t* http, cups_dest_t* dest) {
  cups_size_t size{};
  const std::unique_ptr<cups_dinfo_t, decltype(&cupsFreeDestInfo)> info(
      cupsCopyDestInfo(http, dest), cupsFreeDestInfo);
  ipp_attribute_t* media =
      info == nullptr ? nullptr : cupsFindDestDefault(http, dest, info.get(), "media");
  const char* name = media == nullptr ? nullptr : ippGetString(media, 0, nullptr);
  const bool known =
      info != nullptr &&
      ((name != nullptr && cupsGetDestMediaByName(http, dest, info.get(), name, 0, &size) != 0) ||
       cupsGetDestMediaDefault(http, dest, info.get(), 0, &size) != 0);
  if (!known) {
    return {QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
            QPageLayout::Millimeter};
  }
  // libcups measures in hundredths of a millimetre.
  constexpr qreal kMillimetre = 100;
  return {
      QPageSize(QSizeF(size.width / kMillimetre, size.length / kMillimetre), QPageSize::Millimeter),
      QPageLayout::Portrait,
      QMarginsF(size.left / kMillimetre, size.top / kMillimetre, size.right / kMillimetre,
                size.bottom / kMillimetre),
      QPageLayout::Millimeter};
}

/// What became of a job that was to be cancelled.
enum class JobFate {
  /// Cancelled on the server: the printer may have begun on it.
  Cancelled,
  /// It had ended without printing (its page had not reached the server whole).
  NotPrinted,
  /// It printed, or the server could not be asked in time.
  MayPrint,
};

/// How long the cancelling of a job may take: the program is not ending, so it is worth a
/// wait, but the user has stopped waiting.
constexpr std::chrono::seconds kCancelBound{2};

struct CancelWait {
  const PrintTask& task;
  Clock::time_point until;
};

int GoOnCancelling(http_t* /*http*/, void* data) {
  const auto& wait = *static_cast<const CancelWait*>(data);
  return wait.task.ending == 0 && Clock::now() < wait.until ? 1 : 0;
}

/// The state of a job the server would not cancel, over its connection.
ipp_jstate_t JobState(http_t* http, const char* printer, int job) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  const QByteArray uri = QByteArray("ipp://localhost/printers/") + printer;
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
  ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
               "job-state");
  const std::unique_ptr<ipp_t, decltype(&ippDelete)> answer(cupsDoRequest(http, request, "/"),
                                                            ippDelete);
  ipp_attribute_t* state =
      answer == nullptr ? nullptr : ippFindAttribute(answer.get(), "job-state", IPP_TAG_ENUM);
  return state == nullptr ? IPP_JSTATE_PENDING : static_cast<ipp_jstate_t>(ippGetInteger(state, 0));
}

/// Cancels a job on the default server, over a connection of its own with a bound of its
/// own (the task's connection may be in the middle of a request, or out of time), which
/// ends at once when the program ends.
JobFate CancelJob(PrintTask& task, const char* printer, int job) {
  static_assert(sizeof(std::atomic<int>) == sizeof(int) && std::atomic<int>::is_always_lock_free,
                "libcups polls the stop flag as a plain int");
  CancelWait wait{task, Clock::now() + kCancelBound};
  const std::unique_ptr<http_t, decltype(&httpClose)> http(
      httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                   static_cast<int>(std::chrono::milliseconds(kCancelBound).count()),
                   reinterpret_cast<int*>(&task.ending)),
      httpClose);
  if (http == nullptr) return JobFate::MayPrint;
  httpSetTimeout(http.get(), kSilence, GoOnCancelling, &wait);
  if (cupsCancelJob2(http.get(), printer, job, 0) == IPP_STATUS_OK) return JobFate::Cancelled;
  if (task.ending != 0 || Clock::now() >= wait.until) return JobFate::MayPrint;
  // Refused: the job has ended already, one way or the other.
  const ipp_jstate_t state = JobState(http.get(), printer, job);
  return state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED ? JobFate::NotPrinted
                                                                     : JobFate::MayPrint;
}

/// Why the print system let the task down: it ran out of time, or it said why.
PrintResult Failure(PrintTask& task) {
  if (task.cancelled) return PrintResult::Cancelled;
  if (Clock::now() >= task.deadline) {
    task.timedOut = true;
    return PrintResult::NotAnswered;
  }
  task.reason = QString::fromUtf8(QByteArray(cupsLastErrorString()));
  return PrintResult::Failed;
}

/// Whether the server is this machine's own, as libcups takes it when no one names one (its
/// local socket, or localhost): with none running here, there is no printer. Any other
/// server was named by the user's settings, and is named back when it cannot be reached.
bool IsThisMachinesServer(const char* server, int port) {
  return server[0] == '/' || (QByteArray(server) == "localhost" && port == 631);
}

/// Connects to the print server within the deadline; libcups stops trying once the task is
/// cancelled. Nothing, with the result to give, where that failed.
std::unique_ptr<http_t, decltype(&httpClose)> Connect(PrintTask& task, PrintResult& failure) {
  static_assert(sizeof(std::atomic<int>) == sizeof(int) && std::atomic<int>::is_always_lock_free,
                "libcups polls the stop flag as a plain int");
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(task.deadline - Clock::now());
  std::unique_ptr<http_t, decltype(&httpClose)> http(
      httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                   static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 1)),
                   reinterpret_cast<int*>(&task.stop)),
      httpClose);
  if (http == nullptr) {
    if (task.cancelled) {
      failure = PrintResult::Cancelled;
    } else if (Clock::now() >= task.deadline) {
      task.timedOut = true;
      failure = PrintResult::NotAnswered;
    } else {
      failure = IsThisMachinesServer(cupsServer(), ippPort()) ? PrintResult::NoPrinter
                                                              : PrintResult::Unreachable;
    }
  }
  return http;
}

PrintResult Print(PrintTask& task) {
  // Through QByteArray, which measures the C string in Qt's own library: the module then
  // calls no C string function that the hardening checks would find unprotected.
  task.server = QString::fromUtf8(QByteArray(cupsServer()));
  if (!task.server.startsWith(QLatin1Char('/')) && ippPort() != 631) {
    task.server += QStringLiteral(":%1").arg(ippPort());  // named as the user set it
  }
  PrintResult unconnected = PrintResult::Failed;
  const auto http = Connect(task, unconnected);
  if (http == nullptr) return unconnected;
  // Every later call goes over this connection and gives up at the deadline or on Cancel.
  httpSetTimeout(http.get(), kSilence, GoOnWaiting, &task);

  const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> dest(
      cupsGetNamedDest(http.get(), nullptr, nullptr), [](cups_dest_t* d) { cupsFreeDests(1, d); });
  if (dest == nullptr) {
    if (task.cancelled) return PrintResult::Cancelled;
    if (Clock::now() < task.deadline) return PrintResult::NoPrinter;
    task.timedOut = true;
    return PrintResult::NotAnswered;
  }
  // Made in memory and streamed to the server: no file with the customer's order is left.
  QByteArray document;
  QBuffer buffer(&document);
  if (!buffer.open(QIODevice::WriteOnly) ||
      !WritePage(buffer, task, PageOf(http.get(), dest.get()))) {
    return PrintResult::Failed;
  }
  // Cancel is looked at before each step that hands the page over, and a job already made
  // is cancelled on the server: once the user has cancelled, no page comes out.
  if (task.cancelled) return PrintResult::Cancelled;
  const QByteArray title = task.title.toUtf8();
  const int job = cupsCreateJob(http.get(), dest->name, title.constData(), 0, nullptr);
  if (job == 0) return Failure(task);
  bool whole = false;
  const bool queued =
      !task.cancelled &&
      cupsStartDocument(http.get(), dest->name, job, "form.pdf", CUPS_FORMAT_PDF, 1) ==
          HTTP_STATUS_CONTINUE &&
      !task.cancelled &&
      cupsWriteRequestData(http.get(), document.constData(),
                           static_cast<size_t>(document.size())) == HTTP_STATUS_CONTINUE &&
      !task.cancelled && (whole = true) &&
      cupsFinishDocument(http.get(), dest->name) == IPP_STATUS_OK;
  if (queued && !task.cancelled) return PrintResult::Queued;
  const PrintResult failure = queued ? PrintResult::Cancelled : Failure(task);
  // A fresh connection: this one may be mid-request, or past the deadline.
  const JobFate fate = CancelJob(task, dest->name, job);
  // Only a page sent whole can print: the server drops a document cut short.
  if (!whole || fate == JobFate::NotPrinted) return failure;
  // The server refused the page it was given.
  if (failure == PrintResult::Failed) return failure;
  // The whole page reached the server as the user cancelled or the time ran out.
  return fate == JobFate::Cancelled ? PrintResult::CancelledLate : PrintResult::NotCancelled;
}

}  // namespace
}  // namespace window

extern "C" Q_DECL_EXPORT void QuistralPrintPage(window::PrintTask& task) {
  try {
    task.result = window::Print(task);
  } catch (const std::exception& failure) {
    // Nothing may leave the worker's thread: the program would end, and the order with it.
    task.result = window::PrintResult::Failed;
    task.reason = QString::fromLocal8Bit(failure.what());
  }
  task.done.store(true, std::memory_order_release);
}
