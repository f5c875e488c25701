#include "window/Translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>
#include <string>

namespace window {

QString Translated(std::string_view english) {
  // translate() wants a C string; a view need not end in one.
  return QCoreApplication::translate(kTranslationContext, std::string(english).c_str());
}

QString Isolated(const QString& text) {
  // FIRST STRONG ISOLATE ... POP DIRECTIONAL ISOLATE: the name keeps its own direction.
  return QChar(0x2068) + text + QChar(0x2069);
}

/// Qt takes the layout's direction from this text's translation: the form mirrors with its
/// words even where Qt's own translations are not installed.
[[maybe_unused]] constexpr const char* kLayoutDirection =
    //: The direction the language is written in: RTL for right to left, else LTR.
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

namespace {

/// The translation that stands in for a variant of the language that has none of its own.
QStringList Neighbours(const QLocale& locale) {
  switch (locale.language()) {
    case QLocale::Chinese:
      return {locale.script() == QLocale::TraditionalHanScript ? QStringLiteral("zh_TW")
                                                               : QStringLiteral("zh_CN")};
    case QLocale::Portuguese:
      if (locale.territory() == QLocale::Brazil) return {QStringLiteral("pt_BR")};
      return {QStringLiteral("pt_PT"), QStringLiteral("pt_BR")};
    default:
      return {};
  }
}

/// Loads the first of `files` (without folder and .qm) in `folder`. Qt's own load would go on
/// to shorter names (quistral_pt_PT, quistral_pt), skipping a language's neighbour.
bool LoadFirst(QTranslator& translator, const QStringList& files, const QString& folder) {
  for (const QString& file : files) {
    const QString path = folder + QLatin1Char('/') + file + QStringLiteral(".qm");
    if (QFile::exists(path) && translator.load(path)) return true;
  }
  return false;
}

}  // namespace

QStringList TranslationNames(const QLocale& locale) {
  QStringList names;
  for (const QString& tag : locale.uiLanguages()) {
    const QLocale language(tag);
    if (language.language() == QLocale::English) break;
    QString name = tag;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    // zh_Hant_HK, then zh_HK, its neighbour zh_TW, and zh.
    names << name << language.name() << Neighbours(language)
          << QLocale::languageToCode(language.language());
  }
  names.removeDuplicates();
  return names;
}

bool LoadTranslation(QTranslator& translator, const QLocale& locale) {
  // Built into the program by qt_add_translations (window/CMakeLists.txt).
  QStringList files;
  for (const QString& name : TranslationNames(locale)) files << QStringLiteral("quistral_") + name;
  return LoadFirst(translator, files, QStringLiteral(":/i18n"));
}

bool LoadQtTranslations(QTranslator& translator, const QLocale& locale, const QString& folder) {
  QStringList files;
  for (const QString& name : TranslationNames(locale)) {
    files << QStringLiteral("qtbase_") + name << QStringLiteral("qt_") + name;
  }
  return LoadFirst(translator, files, folder);
}

}  // namespace window
