#include "order/NumericText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "order/LocaleServices.h"
#include "order/NumberGrammar.h"
#include "order/Overflow.h"
#include "order/Rounding.h"

// Every reading of a text takes three steps. Normalise: the locale's digits, signs and
// blanks that the reading knows become ASCII, so that one grammar (NumberGrammar) serves
// every locale. Parse: the grammar finds the number that leads the ASCII, digit for digit.
// Scale: the digits become the value asked for, exactly. The readings differ only in what
// they know.
namespace order {
namespace {

// What the symbols of the locale become, in the ASCII the grammar reads.
constexpr char kPoint = NumberAscii::kPoint;
constexpr char kGroup = NumberAscii::kGroup;
constexpr char kCurrency = NumberAscii::kCurrency;
constexpr char kBlank = NumberAscii::kBlank;
constexpr char kGroupingBlank = NumberAscii::kGroupingBlank;
constexpr char kOther = NumberAscii::kOther;
constexpr char kLeftOut = '\0';

constexpr std::array<std::string_view, 5> kOtherBlanks{"\t", "\n", "\r", "\v", "\f"};
constexpr std::array<std::string_view, 3> kLeadingRuleBlanks{" ", "\t", "\n"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// What a reading knows of a locale: each symbol and what it becomes, the first match taken.
using Alphabet = std::vector<std::pair<std::string_view, char>>;

void Add(Alphabet& alphabet, const auto& symbols, char ascii) {
  for (const std::string_view symbol : symbols) {
    if (!symbol.empty()) alphabet.emplace_back(symbol, ascii);
  }
}

void Add(Alphabet& alphabet, std::initializer_list<std::string_view> symbols, char ascii) {
  Add<std::initializer_list<std::string_view>>(alphabet, symbols, ascii);
}

/// Where the locale groups digits with a blank, every blank a person may paste groups them.
void AddBlanks(Alphabet& alphabet, const NumberSymbols& locale) {
  const bool blankGroups = std::ranges::any_of(locale.grouping, [](const std::string& g) {
    return std::ranges::find(kGroupingBlanks, g) != kGroupingBlanks.end();
  });
  Add(alphabet, kGroupingBlanks, blankGroups ? kGroupingBlank : kBlank);
  Add(alphabet, kOtherBlanks, kBlank);
}

std::string Normalise(std::string_view text, const Alphabet& alphabet) {
  std::string ascii;
  ascii.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    const auto symbol = IsDigit(c) ? alphabet.end()  // no symbol starts with one
                                   : std::ranges::find_if(alphabet, [&](const auto& s) {
                                       return text.substr(at).starts_with(s.first);
                                     });
    if (symbol != alphabet.end()) {
      if (symbol->second != kLeftOut) ascii += symbol->second;
      at += symbol->first.size();
      continue;
    }
    const auto lower = static_cast<char>(c | 0x20);  // a letter in lower case
    const bool plain =
        IsDigit(c) || (lower >= 'a' && lower <= 'z') || c == '&' || c == '+' || c == '-';
    ascii += plain ? c : kOther;
    ++at;
  }
  return ascii;
}

/// Where '.' is not the decimal sign of the digits typed, a '.' after a digit and before
/// exactly three is how the locale's money, or a person's writing, groups thousands (1.000
/// is a thousand in German): read either way it could be wrong, so it is not read at all.
bool MayMeanThousands(const ParsedNumber& number, std::string_view text,
                      const NumberSymbols& locale, bool ownDigits) {
  const std::string& decimalSign = ownDigits ? locale.ownDecimal : locale.decimal;
  return decimalSign != "." && text.find('.') != std::string_view::npos &&
         number.integerDigits > 0 && number.fractionDigits == 3;
}

/// The number × 10^scale to the nearest integer, ties to even, from its digits exactly;
/// nothing where that is 10^20 or more, beyond every range.
std::optional<__int128> Scaled(const ParsedNumber& number, int scale) {
  constexpr auto kTooLarge = static_cast<__int128>(10'000'000'000) * 10'000'000'000;
  const std::size_t first = number.digits.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  const std::string_view digits = std::string_view(number.digits).substr(first);
  __int128 tenths = 0;  // ten times the result, cut off
  bool beyond = false;  // a digit other than 0 after those
  if (number.base != 10) {
    for (const char c : digits) {
      tenths = tenths * number.base + DigitValue(c);
      if (tenths >= kTooLarge) return {};
    }
    for (int i = 0; i <= scale; ++i) tenths *= 10;
  } else {
    const long long whole = static_cast<long long>(number.integerDigits) -
                            static_cast<long long>(first) + number.exponent + scale;
    if (whole > 20) return {};
    const std::size_t kept = whole >= 0 ? static_cast<std::size_t>(whole) + 1 : 0;
    for (std::size_t i = 0; i < kept; ++i) {
      tenths = tenths * 10 + (i < digits.size() ? digits[i] - '0' : 0);
    }
    beyond = kept < digits.size() && digits.find_first_not_of('0', kept) != std::string::npos;
  }
  const __int128 magnitude = DivideRounded(tenths * 10 + (beyond ? 1 : 0), 100, Tie::ToEven);
  if (magnitude >= kTooLarge) return {};
  return number.negative ? -magnitude : magnitude;
}

/// What an item field takes: the locale's own digits, its decimal signs (with 0-9 and with
/// its own digits) and '.', as a numeric keypad types it, its minus signs, and blanks where
/// the locale groups with one, three digits at a time. Any other separator, and the currency
/// symbol, is refused rather than guessed at.
std::optional<ParsedNumber> ParseItem(std::string_view text, const NumberSymbols& locale) {
  Alphabet alphabet;
  alphabet.reserve(32);
  Add(alphabet, kDirectionMarks, kLeftOut);
  for (std::size_t digit = 0; digit < locale.ownDigits.size(); ++digit) {
    Add(alphabet, {locale.ownDigits[digit]}, static_cast<char>('0' + digit));
  }
  Add(alphabet, {locale.decimal, locale.ownDecimal, "."}, kPoint);
  Add(alphabet, locale.minus, '-');
  AddBlanks(alphabet, locale);
  const std::string ascii = Normalise(text, alphabet);
  // Digits that were not 0-9 are the locale's own; no one writes a number in both, nor a
  // radix number in its own.
  const auto latinDigits = std::ranges::count_if(text, IsDigit);
  const bool ownDigits = std::ranges::count_if(ascii, IsDigit) > latinDigits;
  std::optional<ParsedNumber> number = ParseNumber(ascii);
  if (!number || number->length != ascii.size() || !number->groupsOfThree ||
      (ownDigits && (latinDigits > 0 || number->base != 10)) ||
      MayMeanThousands(*number, text, locale, ownDigits)) {
    return {};
  }
  return number;
}

/// An item text's number × 10^scale, ties to even, from its digits exactly. Throws
/// std::invalid_argument for a text the item fields refuse, Overflow outside [low, high].
__int128 ItemValue(std::string_view text, const NumberSymbols& locale, int scale, __int128 low,
                   __int128 high) {
  const std::optional<ParsedNumber> number = ParseItem(text, locale);
  if (!number) throw std::invalid_argument("not a number the item fields take");
  const std::optional<__int128> value = Scaled(*number, scale);
  if (!value || *value < low || *value > high) throw Overflow("value out of range");
  return *value;
}

/// The decimal number as the nearest double; an infinity where it is beyond double's range.
double DecimalValue(std::string_view ascii, const ParsedNumber& number) {
  const std::size_t significant = number.digits.find_first_not_of('0');
  if (significant == std::string::npos) return 0.0;
  // Where the first significant digit stands says whether a value out of range is huge or tiny.
  const long long magnitude = static_cast<long long>(number.integerDigits) -
                              static_cast<long long>(significant) + number.exponent;
  double value = 0.0;  // from_chars is correctly rounded, in any C locale
  const auto result = std::from_chars(ascii.data() + number.begin, ascii.data() + number.end, value,
                                      std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    return magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return value;
}

}  // namespace

bool IsNumericText(std::string_view text) {
  return IsNumericText(text, LocaleServices::ForEnvironment().Symbols());
}

bool IsNumericText(std::string_view text, const NumberSymbols& locale) {
  Alphabet alphabet;
  Add(alphabet, {locale.decimal}, kPoint);
  AddBlanks(alphabet, locale);  // first, so that a blank groups only between digits
  Add(alphabet, locale.grouping, kGroup);
  Add(alphabet, {locale.currency}, kCurrency);
  const std::string ascii = Normalise(text, alphabet);
  const std::optional<ParsedNumber> number = ParseNumber(ascii);
  return number && number->length == ascii.size();
}

LeadingNumber ReadLeadingNumber(std::string_view text) {
  Alphabet alphabet;
  Add(alphabet, kLeadingRuleBlanks, kLeftOut);
  Add(alphabet, {"."}, kPoint);
  const std::string ascii = Normalise(text, alphabet);
  const std::optional<ParsedNumber> number = ParseNumber(ascii);
  if (!number) return {0.0, 0, ascii.size()};
  double value = 0.0;
  if (number->base == 10) {
    value = DecimalValue(ascii, *number);
  } else {  // exact to 2^53; beyond, it only grows toward infinity
    for (const char c : number->digits) value = value * number->base + DigitValue(c);
  }
  return {number->negative ? -value : value, number->end, ascii.size()};
}

double ParseLeadingNumber(std::string_view text) { return ReadLeadingNumber(text).value; }

bool IsAcceptableNumber(std::string_view text, const NumberSymbols& locale) {
  return ParseItem(text, locale).has_value();
}

std::int16_t QuantityFromText(std::string_view text, const NumberSymbols& locale) {
  return static_cast<std::int16_t>(ItemValue(text, locale, 0, INT16_MIN, INT16_MAX));
}

Currency CurrencyFromText(std::string_view text, const NumberSymbols& locale) {
  return Currency::FromCount(static_cast<std::int64_t>(
      ItemValue(text, locale, Currency::kDecimals, INT64_MIN, INT64_MAX)));
}

}  // namespace order
