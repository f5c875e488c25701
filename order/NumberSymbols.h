#pragma once

#include <string>
#include <vector>

namespace order {

/// The parts of a locale's number conventions that decide whether a text is a number.
/// Plain data in UTF-8, so the text rules can be tested with any conventions, no locale needed.
struct NumberSymbols {
  /// The decimal separator written with the digits 0-9.
  std::string decimal = ".";
  /// Every text accepted as the grouping separator. Locales that group with a no-break space
  /// also take a plain space, which is what people type.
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
