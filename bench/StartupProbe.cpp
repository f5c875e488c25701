/*
 * Starts the order form as the program's main does, but without first checking for a desktop
 * session and loading only Qt's own translations, then returns what ShowAndSignal returns for the
 * form.
 */
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ShowAndSignal.h"
#include "app/EnvironmentLocale.h"
#include "app/PlatformStart.h"
#include "order/LocaleServices.h"
#include "window/ModalRunner.h"
#include "window/Translation.h"
#include "window/frmMail.h"

// Starts the order form as the program's main does, and signals once it is on screen.
int main(int argc, char* argv[]) {
  // Created before QApplication so that Qt's messages while connecting to the windowing system are
  // held back; Started() passes them on once the application exists.
  app::PlatformStart start;
  QApplication application(argc, argv);
  start.Started();
  QGuiApplication::setDesktopFileName(QStringLiteral("org.quistral.Quistral"));
  QTranslator qtTranslations;
  if (window::LoadQtTranslations(qtTranslations, QLocale::system(),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qtTranslations);
  }
  window::ExecModalRunner modals;
  window::frmMail form(modals, app::EnvironmentLocaleOnFirstUse());
  return ShowAndSignal(form);
}
