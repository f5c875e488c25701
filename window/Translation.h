#pragma once

#include <QString>
#include <string_view>

class QLocale;
class QTranslator;

namespace window {

/// The context every text of the program is translated in.
inline constexpr const char* kTranslationContext = "Quistral";

/// A text of the program's, in English as written in the code, in the user's language where
/// a translation has it. The order core's messages come here by their English text too.
QString Translated(std::string_view english);

/// Loads the program's translation for the first of the locale's languages that has one;
/// false for English and for a language with none, which keep the English texts.
bool LoadTranslation(QTranslator& translator, const QLocale& locale);

}  // namespace window
