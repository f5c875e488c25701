#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <chrono>
#include <cstdlib>
#include <iostream>

#include "app/DesktopSession.h"
#include "app/EnvironmentLocale.h"
#include "app/PlatformStart.h"
#include "order/LocaleServices.h"
#include "window/ModalRunner.h"
#include "window/Translation.h"
#include "window/frmMail.h"

int main(int argc, char* argv[]) {
  if (const auto missing = app::MissingDesktopSession(&std::getenv)) {
    std::cerr << *missing << '\n';
    return EXIT_FAILURE;
  }
  app::PlatformStart start;
  QApplication application(argc, argv);
  start.Started();
  // Lets a Wayland desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(QUISTRAL_APP_ID));
  // Qt's own dialogs, and the program's texts, in the desktop's language; English where
  // there is no translation.
  QTranslator qtTranslations;
  if (window::LoadQtTranslations(qtTranslations, QLocale::system(),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qtTranslations);
  }
  QTranslator translations;
  if (window::LoadTranslation(translations, QLocale::system())) {
    QCoreApplication::installTranslator(&translations);
  }
  window::ExecModalRunner modals;
  window::frmMail form(modals, app::EnvironmentLocaleOnFirstUse());
  form.show();
  const int status = QApplication::exec();
  // Closing the window ends the program at once: a print the window can no longer stop (its
  // worker in the system's name lookup) ends with the process rather than keeping it.
  if (!form.PrintsEnded(std::chrono::milliseconds(500))) std::_Exit(status);
  return status;
}
