#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace order {

/// The ASCII in which the text rules write a number before the grammar reads it: what each
/// symbol of the locale stands for. 0-9, letters, '&', '+' and '-' stand for themselves.
struct NumberAscii {
  static constexpr char kPoint = '.';
  static constexpr char kGroup = ',';
  static constexpr char kGroupingBlank = '_';  ///< a kGroup between digits, a kBlank elsewhere
  static constexpr char kCurrency = '$';
  static constexpr char kBlank = ' ';
  static constexpr char kOther = '?';  ///< anything else, which no number holds
};

/// A digit's value in bases up to 16; 99 for anything else.
int DigitValue(char c);

/// A number as the grammar found it, digit for digit: nothing is rounded yet.
struct ParsedNumber {
  bool negative = false;
  int base = 10;
  std::string digits;  ///< the integer digits, then the fraction's
  std::size_t integerDigits = 0, fractionDigits = 0;
  long long exponent = 0;          ///< saturated at a billion either way, far outside every range
  bool groupsOfThree = true;       ///< a first group of one to three digits, then groups of three
  std::size_t begin = 0, end = 0;  ///< the number, after its sign
  std::size_t length = 0;  ///< what was read: the number, and the blanks and currency after it
};

/// The one grammar of every number the text rules read, over NumberAscii: blanks; a sign and
/// a currency symbol, each at most once, in either order; &H hex or &O octal digits
/// (unsigned), or digits with separators between them, one point and an exponent; blanks,
/// and a currency symbol where none came before. Reads the longest leading number; nothing
/// where no digit leads.
std::optional<ParsedNumber> ParseNumber(std::string_view ascii);

}  // namespace order
