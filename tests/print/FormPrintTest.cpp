#include <cups/cups.h>

#include <QColorDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDialog>
#include <QImage>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "AnsweringModalRunner.h"
#include "FormUser.h"
#include "Ink.h"
#include "NewForm.h"
#include "OffscreenTestMain.h"
#include "ScopedEnvironment.h"
#include "order/LocaleServices.h"
#include "print/PrintInterface.h"
#include "window/PrintModule.h"
#include "window/WindowMessages.h"
#include "window/frmMail.h"

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
// ThreadSanitizer cannot follow a fork of a process whose threads run: under it the page is
// not rendered back through poppler's tools, and the server is asked only through libcups.
#define QUISTRAL_NO_FORK 1
#endif
#endif

namespace window {

using namespace testing;

/// The private print server, asked over a connection of the test's own, through libcups.
class PrintServer {
 public:
  explicit PrintServer(const QByteArray& socket)
      : http_(httpConnect2(socket.constData(), ippPort(), nullptr, AF_UNSPEC,
                           HTTP_ENCRYPTION_IF_REQUESTED, 1, 10'000, nullptr),
              httpClose) {}

  bool Connected() const { return http_ != nullptr; }

  /// How many jobs the server has: unfinished ones, or all it was ever given.
  int Jobs(int which) {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(http_.get(), &jobs, nullptr, 0, which);
    cupsFreeJobs(count, jobs);
    return count;
  }

  /// As cupsaccept and cupsreject do.
  bool Accept(const QString& printer, bool accept) {
    return Ask(printer, accept ? IPP_OP_CUPS_ACCEPT_JOBS : IPP_OP_CUPS_REJECT_JOBS);
  }
  /// As cupsenable and cupsdisable do: a stopped printer keeps its jobs pending.
  bool Start(const QString& printer, bool start) {
    return Ask(printer, start ? IPP_OP_RESUME_PRINTER : IPP_OP_PAUSE_PRINTER);
  }
  /// The states of every job the server was ever given, the last one last.
  QList<int> JobStates() {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(http_.get(), &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    QList<std::pair<int, int>> byId;
    for (int i = 0; i < count; ++i) byId.append({jobs[i].id, int(jobs[i].state)});
    cupsFreeJobs(count, jobs);
    std::ranges::sort(byId);
    QList<int> states;
    for (const auto& [id, state] : byId) states << state;
    return states;
  }

 private:
  bool Ask(const QString& printer, ipp_op_t operation) {
    ipp_t* request = ippNewRequest(operation);
    const QByteArray uri = "ipp://localhost/printers/" + printer.toUtf8();
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippDelete(cupsDoRequest(http_.get(), request, "/admin/"));
    return cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
  }

  std::unique_ptr<http_t, decltype(&httpClose)> http_;
};

/// A print server that answers late: it takes each connection at once, but passes what the
/// client sends on to the real server only once released. Or, holding the page's answer, it
/// passes everything at once but the server's answer to the request that hands the page
/// over (its document is named form.pdf): that one never reaches the client. It runs on the
/// test's thread, so the server's answer reaches the client only when that thread's events
/// are processed.
class SlowRelay : public QObject {
 public:
  enum Holding { EveryRequest, ThePagesAnswer };
  SlowRelay(const QString& path, QString server, Holding holding = EveryRequest)
      : server_(std::move(server)),
        holdPage_(holding == ThePagesAnswer),
        released_(holding == ThePagesAnswer) {
    QLocalServer::removeServer(path);
    listening_ = relay_.listen(path);
    connect(&relay_, &QLocalServer::newConnection, this, [this] {
      while (QLocalSocket* client = relay_.nextPendingConnection()) {
        ++connections_;
        auto* upstream = new QLocalSocket(client);
        upstream->connectToServer(server_);
        auto page = std::make_shared<bool>(false);
        const auto pass = [this, client, upstream, page] {
          if (released_ && upstream->state() == QLocalSocket::ConnectedState) {
            const QByteArray sent = client->readAll();
            if (holdPage_ && sent.contains("form.pdf")) *page = true;
            upstream->write(sent);
          }
        };
        connect(client, &QLocalSocket::readyRead, this, pass);
        connect(upstream, &QLocalSocket::connected, this, pass);
        connect(this, &QObject::objectNameChanged, client, pass);
        connect(upstream, &QLocalSocket::readyRead, client, [this, client, upstream, page] {
          const QByteArray answer = upstream->readAll();
          if (*page) {
            // Past its "100 Continue", the server's answer says it has the whole page.
            if (answer.contains("HTTP/1.1 200")) ++heldAnswers_;
          } else {
            client->write(answer);
          }
        });
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
      }
    });
  }

  bool Listening() const { return listening_; }
  int Connections() const { return connections_; }
  /// How many answers to a whole page it has kept from the client.
  int HeldAnswers() const { return heldAnswers_; }
  /// From now on, what the clients sent and send is passed on.
  void Release() {
    released_ = true;
    setObjectName(QStringLiteral("released"));  // each client passes on what it holds
  }

 private:
  QLocalServer relay_;
  QString server_;
  const bool holdPage_;
  bool listening_ = false;
  bool released_ = false;
  int connections_ = 0;
  int heldAnswers_ = 0;
};

/// Prints the real window on a real print server, whose default printer writes PDFs, and
/// reads the page back. Run by with-private-cups.sh, which starts that server.
class FormPrintTest : public QObject {
  Q_OBJECT

 private:
  /// Runs a tool to its end; false, with its complaint logged, if it failed.
  static bool Run(const QString& program, const QStringList& arguments, QString* output = nullptr) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
      qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
      return false;
    }
    if (output != nullptr) *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return true;
  }
  QStringList Printed() const {
    return QDir(pdfDir_).entryList({"*.pdf"}, QDir::Files, QDir::Time);
  }
  /// Jobs the server has not finished yet.
  bool JobsPending() { return server_.Jobs(CUPS_WHICHJOBS_ACTIVE) != 0; }

  /// The page as it came out of the printer.
  QImage Page(const QString& pdf, int dotsPerInch = 72) const {
    const QString path = QDir(pdfDir_).filePath(pdf);
    QString info;
    if (!Run("pdfinfo", {path}, &info) || !info.contains(QRegularExpression("Pages:\\s+1\\n"))) {
      return {};
    }
    const QString png = scratch_.filePath("page");
    if (!Run("pdftoppm", {"-r", QString::number(dotsPerInch), "-singlefile", "-png", path, png})) {
      return {};
    }
    return QImage(png + ".png").convertToFormat(QImage::Format_Grayscale8);
  }

  /// The largest mean difference of grey levels, 0 to 255, over the squares of `side`
  /// pixels that tile two images of one size. A field or figure printed with the wrong text
  /// stands out in its square; a whole-image mean would dilute it.
  static double Difference(const QImage& a, const QImage& b, int side = 2) {
    double largest = 0;
    for (int top = 0; top < a.height(); top += side) {
      for (int left = 0; left < a.width(); left += side) {
        const QRect square = QRect(left, top, side, side) & a.rect();
        double sum = 0;
        for (int y = square.top(); y <= square.bottom(); ++y) {
          for (int x = square.left(); x <= square.right(); ++x) {
            sum += std::abs(a.constScanLine(y)[x] - b.constScanLine(y)[x]);
          }
        }
        largest = std::max(largest, sum / (square.width() * square.height()));
      }
    }
    return largest;
  }

  /// The document of the last job the server was given, as the program sent it.
  QString LastJobsDocument() const {
    const QDir spool(qEnvironmentVariable("PRINT_SPOOL_DIR"));
    const QStringList documents = spool.entryList({"d*-001"}, QDir::Files, QDir::Name);
    return documents.isEmpty() ? QString() : spool.filePath(documents.back());
  }

  PrintModule& Printing() const { return *form_->findChild<PrintModule*>(); }

  /// The form's captions as the user reads them.
  inline static const QStringList kCaptions{"Customer",
                                            "Name:",
                                            "Street:",
                                            "City:",
                                            "State:",
                                            "Zip:",
                                            "Item",
                                            "Description:",
                                            "Quantity:",
                                            "Weight:",
                                            "Price:",
                                            "Summary",
                                            "Dollar Amount Due:",
                                            "Sales Tax:",
                                            "Shipping and Handling:",
                                            "Total Amount Due:"};

  static QImage Grey(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_Grayscale8);
  }

  const order::LocaleServices us_{"en_US"};
  const QString pdfDir_ = qEnvironmentVariable("PRINTED_PDF_DIR");
  const QString printer_ = qEnvironmentVariable("PRINTER_NAME");
  const QByteArray serverSocket_ = qgetenv("CUPS_SERVER");
  PrintServer server_{serverSocket_};
  QTemporaryDir scratch_;
  std::unique_ptr<AnsweringModalRunner> modals_;
  std::unique_ptr<frmMail> form_;

 private slots:
  void initTestCase() {
    QVERIFY2(!pdfDir_.isEmpty() && !printer_.isEmpty(),
             "run through with-private-cups.sh, which starts the print server");
    QVERIFY(server_.Connected());
    QVERIFY(scratch_.isValid());
  }

  void init() {
    modals_ = std::make_unique<AnsweringModalRunner>();
    form_ = NewForm(*modals_, us_);
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }

  void cleanup() {
    form_.reset();
    modals_.reset();
    QVERIFY(server_.Accept(printer_, true));
    QVERIFY(server_.Start(printer_, true));
  }

  void printsTheFormAsItIsShown_data() {
    QTest::addColumn<QString>("price");
    QTest::addColumn<int>("points");
    QTest::addColumn<QStringList>("figures");
    QTest::newRow("an order, its summary, restyled figures")
        << "10" << 14 << QStringList{"$20.00", "$1.60", "$2.50", "$24.10"};
    // Grown boxes, spaced rows and a wider window, printed whole as shown.
    QTest::newRow("a seven-digit total at 24 pt")
        << "617283.945" << 24
        << QStringList{"$1,234,567.89", "$98,765.43", "$2.50", "$1,333,335.82"};
  }

  void printsTheFormAsItIsShown() {
    QFETCH(QString, price);
    QFETCH(int, points);
    QFETCH(QStringList, figures);
    Type("Ann Smith");
    Fill(Qt::Key_T, "1 Main St");
    Fill(Qt::Key_C, "Fresno");
    Fill(Qt::Key_A, "CA");
    USER_STEP(Item("Teapot", "2", "3", price));
    USER_STEP(Summary());
    modals_->answers.emplace_back([points](QDialog& dialog) {
      dynamic_cast<QFontDialog&>(dialog).setCurrentFont(QFont("DejaVu Serif", points, QFont::Bold));
      Press(Qt::Key_Return);
    });
    USER_STEP(Choose(Qt::Key_E, Qt::Key_F));
    modals_->answers.emplace_back([](QDialog& dialog) {
      dynamic_cast<QColorDialog&>(dialog).setCurrentColor(QColor("#1a5fb4"));
      Press(Qt::Key_Return);
    });
    USER_STEP(Choose(Qt::Key_E, Qt::Key_R));
    QCOMPARE(FormReader(*form_).Figures(), figures);
    const QImage shown = Grey(*form_->centralWidget());
    const QStringList fields = FormReader(*form_).Fields();
    const QStringList before = Printed();

    QElapsedTimer busy;
    busy.start();
    USER_STEP(PrintForm());
    // For the README: how long the window is busy handing the page over.
    qInfo("Print Form took %lld ms", busy.elapsed());
    QCOMPARE(modals_->shown.size(), 2);
    QCOMPARE(FormReader(*form_).Fields(), fields);
    QString pdf;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                   const QStringList now = Printed();
                   if (now.size() <= before.size() || JobsPending()) return false;
                   pdf = now.first();
                   return true;
                 },
                 60000),
             "no PDF came out of the printer");

#ifndef QUISTRAL_NO_FORK
    // The page as it was sent: its words are text, every caption and figure of the form.
    QString sent;
    QVERIFY(Run("pdftotext", {LastJobsDocument(), "-"}, &sent));
    for (const QString& text : kCaptions + figures + QStringList{"Ann Smith", "Fresno"}) {
      QVERIFY2(sent.contains(text), qPrintable(text + " is not on the page as text:\n" + sent));
    }
    // Nor is anything on it translucent, which a PostScript printer's filter would make a
    // picture of the whole page for: no soft mask, no constant alpha below 1. The writer keeps
    // these in its graphics states' dictionaries, outside the compressed streams.
    QFile document(LastJobsDocument());
    QVERIFY(document.open(QIODevice::ReadOnly));
    const QString bytes = QString::fromLatin1(document.readAll());
    QVERIFY2(!bytes.contains(QRegularExpression("/SMask(?!\\s*/None)")), "a soft mask is sent");
    int alphas = 0;
    for (const auto& alpha : QRegularExpression("/(ca|CA)\\s+([0-9.]+)").globalMatch(bytes)) {
      ++alphas;
      QVERIFY2(alpha.captured(2).toDouble() >= 1, qPrintable(alpha.captured() + " is sent"));
    }
    QVERIFY2(alphas > 0, "the document's graphics states cannot be read");
#else
    QFile printed(QDir(pdfDir_).filePath(pdf));
    QVERIFY(printed.open(QIODevice::ReadOnly));
    QVERIFY2(printed.read(5) == "%PDF-", "what came out is not a PDF");
    return;
#endif
    // The page came through the PostScript printer's filters as drawn, not as a picture.
    QString images;
    QVERIFY(Run("pdfimages", {"-list", QDir(pdfDir_).filePath(pdf)}, &images));
    QVERIFY2(images.count(QLatin1Char('\n')) == 2, qPrintable("printed as images:\n" + images));
    const QImage page = Page(pdf);
    QVERIFY2(!page.isNull(), "the PDF is not one page");
    const QRect printing = InkWithin(page, page.rect(), qRgb(255, 255, 255), 10);  // not paper
    QVERIFY2(printing.width() > page.width() / 2, "the page is blank or the form is tiny");
    const double shownRatio = double(shown.width()) / shown.height();
    const double printedRatio = double(printing.width()) / printing.height();
    QVERIFY2(
        std::abs(printedRatio / shownRatio - 1) < 0.02,
        qPrintable(
            QString("printed %1 wide per unit high, shown %2").arg(printedRatio).arg(shownRatio)));
    // The page shows this window as it is, not merely something of its shape.
    // Both are blurred to an eighth of the form as printed, so that text drawn for paper and
    // text drawn for the screen compare alike, while a field's text against none does not.
    const QSize coarse = printing.size() / 8;
    const auto scaled = [&](const QImage& image) {
      return image.scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QImage onPaper = scaled(page.copy(printing));
    const double fromScreen = Difference(onPaper, scaled(shown));
    frmMail empty(*modals_, [this]() -> const order::LocaleServices& { return us_; });
    const double fromEmpty = Difference(onPaper, scaled(Grey(*empty.centralWidget())));
    qInfo(
        "page %dx%d, form %dx%d; largest difference from the screen %.1f, from an empty form %.1f",
        page.width(), page.height(), printing.width(), printing.height(), fromScreen, fromEmpty);
    // Seen: about 13 from the screen, and 77 from an empty form where the order was typed.
    QVERIFY2(fromScreen < 25, qPrintable(QString::number(fromScreen)));
    QVERIFY2(fromEmpty > 50, qPrintable(QString::number(fromEmpty)));
    // Each shade is the one on screen, the faint ones too: row by row across a field's top
    // edge (frame, shadow, inside), away from its text, in the middle of each row as printed.
    const QImage fine = Page(pdf, 300);
    const QRect form = InkWithin(fine, fine.rect(), qRgb(255, 255, 255), 10);
    const qreal scale = qreal(form.width()) / shown.width();
    const auto& name = *form_->findChild<QWidget*>("txtName");
    const QPoint edge = name.mapTo(form_->centralWidget(), QPoint(name.width() - 8, 0));
    for (int y = edge.y(); y < edge.y() + 4; ++y) {
      const int printed = qGray(fine.pixel(form.left() + int((edge.x() + 0.5) * scale),
                                           form.top() + int((y + 0.5) * scale)));
      const int onScreen = qGray(shown.pixel(edge.x(), y));
      QVERIFY2(
          std::abs(printed - onScreen) <= 4,
          qPrintable(QString("row %1: printed %2, shown %3").arg(y).arg(printed).arg(onScreen)));
    }
  }

  void aRefusedJobIsReportedAndTheOrderKept() {
    Fill(Qt::Key_N, "Ann Smith");
    USER_STEP(Item("Teapot", "2", "3", "10"));
    USER_STEP(Summary());
    const QStringList fields = FormReader(*form_).Fields();
    const QStringList figures = FormReader(*form_).Figures();
    QVERIFY(server_.Accept(printer_, false));

    USER_STEP(PrintForm());
    QCOMPARE(modals_->shown,
             QList{Message(form_.get(), "Quistral", Prompt(WindowMessages::kPrintFailedPrompt))});
    QVERIFY(!JobsPending());
    QCOMPARE(FormReader(*form_).Fields(), fields);
    QCOMPARE(FormReader(*form_).Figures(), figures);
  }

  void cancelBeforeTheServerAnswersPrintsNothing() {
    SlowRelay relay(scratch_.filePath("slow.sock"), QString::fromLocal8Bit(serverSocket_));
    QVERIFY(relay.Listening());
    const int jobs = server_.Jobs(CUPS_WHICHJOBS_ALL);
    const QStringList before = Printed();
    const QByteArray path = scratch_.filePath("slow.sock").toLocal8Bit();
    const testing_support::ScopedEnvironment slow({{"CUPS_SERVER", path.constData()}});
    QSignalSpy settled(&Printing(), &PrintModule::Settled);
    // Cancel once the print has reached the server, and then the server answers.
    modals_->answers.emplace_back([&relay](QDialog& notice) {
      QTRY_VERIFY(relay.Connections() > 0);
      QTest::keyClick(&notice, Qt::Key_Escape);
      relay.Release();
    });
    USER_STEP(PrintForm());
    // Its worker ends on the Cancel, having handed the server nothing.
    QVERIFY(settled.wait(10000));
    QCOMPARE(settled.front().front().value<PrintResult>(), PrintResult::Cancelled);
    QCOMPARE(server_.Jobs(CUPS_WHICHJOBS_ALL), jobs);
    QCOMPARE(Printed(), before);
    QCOMPARE(modals_->shown.size(), 1);
    QVERIFY(modals_->shown.front().text.isEmpty());  // the notice; no message after it
  }

  void aCancelAfterThePageReachedTheQueueSaysWhatBecameOfIt_data() {
    QTest::addColumn<bool>("printed");
    QTest::newRow("the printer had not begun: cancelled there") << false;
    QTest::newRow("the page had come out: not cancelled") << true;
  }

  void aCancelAfterThePageReachedTheQueueSaysWhatBecameOfIt() {
    QFETCH(bool, printed);
    SlowRelay relay(scratch_.filePath("held.sock"), QString::fromLocal8Bit(serverSocket_),
                    SlowRelay::ThePagesAnswer);
    QVERIFY(relay.Listening());
    const QByteArray path = scratch_.filePath("held.sock").toLocal8Bit();
    const testing_support::ScopedEnvironment held({{"CUPS_SERVER", path.constData()}});
    const QStringList before = Printed();
    // A stopped printer keeps the job pending, to be cancelled.
    if (!printed) QVERIFY(server_.Start(printer_, false));
    modals_->answers.emplace_back([&](QDialog& notice) {
      // The whole page is in the queue; the program has not heard so.
      QTRY_VERIFY_WITH_TIMEOUT(relay.HeldAnswers() > 0, 10000);
      if (printed)
        QTRY_VERIFY_WITH_TIMEOUT(Printed().size() > before.size() && !JobsPending(), 30000);
      QTest::keyClick(&notice, Qt::Key_Escape);
    });
    USER_STEP(PrintForm());
    // Cancel ends the wait at once; what became of the page is said once the worker knows.
    QTRY_COMPARE_WITH_TIMEOUT(modals_->shown.size(), 2, 10000);
    QCOMPARE(modals_->shown.back(),
             Message(form_.get(), "Quistral",
                     Prompt(printed ? WindowMessages::kNotCancelledPrompt
                                    : WindowMessages::kCancelledLatePrompt)));
    QCOMPARE(server_.JobStates().back(), printed ? IPP_JSTATE_COMPLETED : IPP_JSTATE_CANCELED);
    QVERIFY(server_.Start(printer_, true));
    QCOMPARE(Printed().size(), before.size() + (printed ? 1 : 0));
  }
};

}  // namespace window

QUISTRAL_OFFSCREEN_TEST_MAIN(window::FormPrintTest, false)
#include "FormPrintTest.moc"
