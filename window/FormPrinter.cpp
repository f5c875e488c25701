#include "window/PrintInterface.h"

#include <cups/cups.h>

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <atomic>
#include <memory>

namespace window {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPageDotsPerInch = 600;

/// Writes the page as a PDF, the format the print system takes from every program.
bool WritePage(QIODevice& document, const QImage& image, const QPageLayout& page,
               const QString& title) {
  QPdfWriter writer(&document);
  writer.setPageLayout(page);
  writer.setResolution(kPageDotsPerInch);
  writer.setTitle(title);
  writer.setCreator(QStringLiteral("Quistral"));
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  const QRect printable = painter.viewport();
  QRect target(QPoint(), image.size().scaled(printable.size(), Qt::KeepAspectRatio));
  target.moveLeft(printable.left() + (printable.width() - target.width()) / 2);
  target.moveTop(printable.top());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, image);
  return painter.end();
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

/// Cancels a job on the default server, over a connection of its own with a short bound of
/// its own: the task's connection may be in the middle of a request, or out of time.
void CancelJob(const char* printer, int job) {
  int stop = 0;
  const std::unique_ptr<http_t, decltype(&httpClose)> http(
      httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 2000, &stop),
      httpClose);
  if (http != nullptr) cupsCancelJob2(http.get(), printer, job, 0);
}

/// Why the print system let the task down: it ran out of time, or it said why.
PrintResult Failure(PrintTask& task) {
  if (task.cancelled) return PrintResult::Cancelled;
  if (Clock::now() >= task.deadline) return PrintResult::NotAnswered;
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
  task.serverNamed.store(true, std::memory_order_release);
  PrintResult failure = PrintResult::Failed;
  const auto http = Connect(task, failure);
  if (http == nullptr) return failure;
  // Every later call goes over this connection and gives up at the deadline or on Cancel.
  httpSetTimeout(http.get(), 0.25, GoOnWaiting, &task);

  const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> dest(
      cupsGetNamedDest(http.get(), nullptr, nullptr), [](cups_dest_t* d) { cupsFreeDests(1, d); });
  if (dest == nullptr) {
    if (task.cancelled) return PrintResult::Cancelled;
    return Clock::now() >= task.deadline ? PrintResult::NotAnswered : PrintResult::NoPrinter;
  }
  // Made in memory and streamed to the server: no file with the customer's order is left.
  QByteArray document;
  QBuffer buffer(&document);
  if (!buffer.open(QIODevice::WriteOnly) ||
      !WritePage(buffer, task.page, PageOf(http.get(), dest.get()), task.title)) {
    return PrintResult::Failed;
  }
  // Cancel is looked at before each step that hands the page over, and a job already made
  // is cancelled on the server: once the user has cancelled, no page comes out.
  if (task.cancelled) return PrintResult::Cancelled;
  const QByteArray title = task.title.toUtf8();
  const int job = cupsCreateJob(http.get(), dest->name, title.constData(), 0, nullptr);
  if (job == 0) return Failure(task);
  const bool handedOver =
      !task.cancelled &&
      cupsStartDocument(http.get(), dest->name, job, "form.pdf", CUPS_FORMAT_PDF, 1) ==
          HTTP_STATUS_CONTINUE &&
      !task.cancelled &&
      cupsWriteRequestData(http.get(), document.constData(),
                           static_cast<size_t>(document.size())) == HTTP_STATUS_CONTINUE &&
      !task.cancelled && cupsFinishDocument(http.get(), dest->name) == IPP_STATUS_OK;
  if (!handedOver) {
    const PrintResult result = Failure(task);
    // A fresh connection: this one may be mid-request, or past the deadline.
    CancelJob(dest->name, job);
    return result;
  }
  if (task.cancelled) {
    // The whole page reached the queue as the user cancelled: the printer may have begun.
    CancelJob(dest->name, job);
    return PrintResult::CancelledLate;
  }
  return PrintResult::Queued;
}

}  // namespace
}  // namespace window

extern "C" Q_DECL_EXPORT void QuistralPrintPage(window::PrintTask& task) {
  task.result = window::Print(task);
  task.done.store(true, std::memory_order_release);
}
