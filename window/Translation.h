#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

class QLocale;
class QTranslator;

namespace window {

/// The context every text of the program is translated in.
inline constexpr const char* kTranslationContext = "Quistral";

/// A text of the program's, in English as written in the code, in the user's language where
/// a translation has it. The order core's messages come here by their English text too.
QString Translated(std::string_view english);

/// A name or number to be set into a translated text, isolated from the text around it, so
/// that a right-to-left text does not reorder a server's name made of dots and digits.
QString Isolated(const QString& text);

/// The names a translation of the locale's languages may have, best first: each language
/// the user reads, as a file would name it (pt_BR, zh_TW, de), with its neighbours after
/// it (Hong Kong's Chinese is Taiwan's, written in the same Traditional characters;
/// Portugal's Portuguese is Angola's and Mozambique's, Brazil's its neighbour). Stops at
/// English, the texts as written: a reader who puts English first gets English.
QStringList TranslationNames(const QLocale& locale);

/// Loads the program's translation for the first of the locale's languages that has one;
/// false for English and for a language with none, which keep the English texts.
bool LoadTranslation(QTranslator& translator, const QLocale& locale);

/// Loads Qt's own translations (its dialogs' buttons and titles) for the first of the
/// locale's languages that Qt has them for, from `folder`; false where none are installed.
/// Qt 6.4 (Debian 12) has some languages only in its older, whole catalogue (qt_sv), none
/// in the one for its base (qtbase_sv), which later versions have.
bool LoadQtTranslations(QTranslator& translator, const QLocale& locale, const QString& folder);

}  // namespace window
