#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

class QLocale;
class QTranslator;

namespace window {

/// The context every text of the program is translated in.
inline constexpr const char* kTranslationContext = "Quistral";

/// A text of the program's (the order core's too) by its English, in the user's language.
QString Translated(std::string_view english);

/// A name to set into a translated text, isolated so that a right-to-left text does not
/// reorder a server's name of dots and digits.
QString Isolated(const QString& text);

/// The names a translation of the locale's languages may have, best first: each language
/// the user reads as a file names it (pt_BR, zh_TW, de), then its neighbours (Hong Kong's
/// Chinese is written as Taiwan's; Brazil's Portuguese neighbours Portugal's). Stops at
/// English: a reader who puts English first gets the texts as written.
QStringList TranslationNames(const QLocale& locale);

/// Loads the program's translation for the first of the locale's languages that has one;
/// false for English and for a language with none, which keep the English texts.
bool LoadTranslation(QTranslator& translator, const QLocale& locale);

/// Loads Qt's own translations (its dialogs) from `folder` for the first language Qt has;
/// Qt 6.4 has some only in its older whole catalogue (qt_sv), not in qtbase_sv.
bool LoadQtTranslations(QTranslator& translator, const QLocale& locale, const QString& folder);

}  // namespace window
