#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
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
  return QApplication::exec();
}
