#include "window/Translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <string>

namespace window {

QString Translated(std::string_view english) {
  // translate() wants a C string; a view need not end in one.
  return QCoreApplication::translate(kTranslationContext, std::string(english).c_str());
}

/// Qt takes the layout's direction from this text's translation: RTL in a language written
/// right to left, so the form mirrors with its words even where Qt's own translations are
/// not installed.
[[maybe_unused]] constexpr const char* kLayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

bool LoadTranslation(QTranslator& translator, const QLocale& locale) {
  // Built into the program by qt_add_translations (window/CMakeLists.txt).
  return translator.load(locale, QStringLiteral("quistral"), QStringLiteral("_"),
                         QStringLiteral(":/i18n"));
}

}  // namespace window
