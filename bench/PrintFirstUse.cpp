#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPicture>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "order/LocaleServices.h"
#include "window/ModalRunner.h"
#include "window/PrintModule.h"
#include "window/frmMail.h"

// Prints the order form three times in one process and reports how long each Print Form
// took, from the menu command to the job in the queue (the first loads the print module and
// the print system's library), and how much of that the window's own thread was busy rather
// than waiting in its event loop; then how long recording the page's drawing takes there
// (the median of 25). The rest is the worker's, while the
// window goes on.
// Run it against a print server with a default printer (tests/print/with-private-cups.sh).
namespace {

/// A message box here means the print failed: there is nothing to time.
class NoModals final : public window::ModalRunner {
 public:
  int Run(QDialog&) override {
    std::fputs("Print Form showed a message: is there a default printer?\n", stderr);
    std::exit(1);
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  NoModals modals;
  const order::LocaleServices locale("en_US");
  window::frmMail form(modals, [&locale]() -> const order::LocaleServices& { return locale; });
  form.show();
  QCoreApplication::processEvents();
  auto* print = form.findChild<QAction*>(QStringLiteral("mnuFilePrint"));
  // The time the window's thread sleeps in its event loop, waiting for the worker.
  QElapsedTimer clock;
  clock.start();
  qint64 blocked = 0;
  qint64 blockedSince = 0;
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock,
                   [&] { blockedSince = clock.nsecsElapsed(); });
  QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [&] {
    if (blockedSince != 0) blocked += clock.nsecsElapsed() - std::exchange(blockedSince, 0);
  });
  std::vector<double> busy;
  for (int i = 0; i < 3; ++i) {
    const qint64 start = clock.nsecsElapsed();
    blocked = 0;
    print->trigger();
    const qint64 took = clock.nsecsElapsed() - start;
    busy.push_back(static_cast<double>(took - blocked) / 1e6);
    std::printf("%s%.1f", i == 0 ? "" : " ", static_cast<double>(took) / 1e6);
  }
  std::printf(" ms, of which the window's thread was busy");
  for (const double each : busy) std::printf(" %.1f", each);
  std::vector<double> drawing;
  bool drawn = true;
  for (int i = 0; i < 25; ++i) {
    QElapsedTimer timer;
    timer.start();
    const QPicture page = window::PrintModule::PagePicture(*form.centralWidget());
    drawing.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    drawn = drawn && !page.isNull();
  }
  std::ranges::nth_element(drawing, drawing.begin() + std::ssize(drawing) / 2);
  std::printf(" ms; recording the page on the window's thread %.2f ms (median)\n",
              drawing[drawing.size() / 2]);
  return drawn ? 0 : 1;
}
