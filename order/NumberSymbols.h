#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace order {

/// The blanks digits are grouped with, by a locale or by a clerk who pastes a number: space,
/// no-break space, narrow no-break space and thin space.
inline constexpr std::array<std::string_view, 4> kGroupingBlanks{" ", "\u00A0", "\u202F", "\u2009"};

/// The invisible marks that set the direction of text (LRM, RLM, ALM), which locales written
/// right to left put around a minus sign: never what a person meant to type.
inline constexpr std::array<std::string_view, 3> kDirectionMarks{"\u200E", "\u200F", "\u061C"};

/// The parts of a locale's number conventions that decide whether a text is a number.
/// Plain data in UTF-8, so the text rules can be tested with any conventions, no locale needed.
struct NumberSymbols {
  /// The decimal separator written with the digits 0-9.
  std::string decimal = ".";
  /// Every text accepted as the grouping separator. Where one is a blank, the text rules take
  /// every one of kGroupingBlanks, as a pasted number may hold any of them.
  std::vector<std::string> grouping = {","};
  std::string currency = "$";
  /// The locale's own digits, zero to nine, where it writes numbers with others than 0-9
  /// (Arabic-Indic, Devanagari, ...); empty where it writes 0-9.
  std::vector<std::string> ownDigits;
  /// The decimal separator the locale writes its numbers with, in its own digits.
  std::string ownDecimal = ".";
  /// The minus signs the locale writes besides '-', without their direction marks.
  std::vector<std::string> minus;
};

}  // namespace order
