#include <unicode/decimfmt.h>
#include <unicode/fmtable.h>
#include <unicode/numberformatter.h>
#include <unicode/numfmt.h>
#include <unicode/parsepos.h>
#include <unicode/unistr.h>

#include <array>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "order/LocaleServices.h"
#include "order/NumericText.h"
#include "order/Overflow.h"

// Texts typed into the item fields under many locales, held against ICU's own number
// parser: every text that Next Item takes must be read as the number ICU reads in it, for
// that locale, to the count. A refusal is never wrong; a wrong reading aborts. Half the
// inputs are any bytes at all, held to what the reading rules promise of every text.
namespace {

void Require(bool promise, const char* what, std::string_view text, const char* locale) {
  if (!promise) {
    std::fprintf(stderr, "broken promise: %s: \"%.*s\" under %s\n", what,
                 static_cast<int>(text.size()), text.data(), locale);
    std::abort();
  }
}

/// One locale of each kind of number writing: point or comma decimals; grouping with a
/// comma, a point, an apostrophe, a no-break or a narrow no-break space; Indian grouping; a
/// point that groups only money (Austria); digits of the locale's own (Arabic, Persian);
/// money in thousandths, where '.' is the decimal sign of 0-9 but not of its own digits.
constexpr std::array<const char*, 16> kLocales{"en_US", "de_DE", "de_CH", "fr_FR", "sv_SE", "pl_PL",
                                               "ru_RU", "pt_BR", "hi_IN", "cs_CZ", "uk_UA", "de_AT",
                                               "pt_PT", "ar_EG", "fa_IR", "ar_KW"};

struct Oracle {
  const char* name;
  order::LocaleServices services;
  std::unique_ptr<icu::NumberFormat> parser;
  /// The same, strict: it reads a text as typed only where the locale's writing allows no
  /// other reading, so 4.5 in German is not read, but 1.000 is a thousand.
  std::unique_ptr<icu::NumberFormat> strict;
  /// The same for the locale writing 0-9 (ar_KW@numbers=latn), where '.' may be the decimal
  /// sign though its own digits' is another.
  std::unique_ptr<icu::NumberFormat> strictLatin;
  /// How the locale writes an exponent ("E", or "×10^" in Swedish), where ours is e or E.
  std::string exponent;
};

std::vector<Oracle>& Oracles() {
  static std::vector<Oracle> oracles = [] {
    std::vector<Oracle> made;
    for (const char* name : kLocales) {
      UErrorCode status = U_ZERO_ERROR;
      std::unique_ptr<icu::NumberFormat> parser(
          icu::NumberFormat::createInstance(icu::Locale(name), status));
      const auto* decimal = dynamic_cast<const icu::DecimalFormat*>(parser.get());
      if (U_FAILURE(status) || decimal == nullptr) std::abort();
      std::string exponent;
      decimal->getDecimalFormatSymbols()
          ->getConstSymbol(icu::DecimalFormatSymbols::kExponentialSymbol)
          .toUTF8String(exponent);
      std::unique_ptr<icu::NumberFormat> strict(parser->clone());
      strict->setLenient(false);
      icu::Locale latin(name);
      latin.setKeywordValue("numbers", "latn", status);
      std::unique_ptr<icu::NumberFormat> strictLatin(
          icu::NumberFormat::createInstance(latin, status));
      if (U_FAILURE(status)) std::abort();
      strictLatin->setLenient(false);
      made.push_back({name, order::LocaleServices(name), std::move(parser), std::move(strict),
                      std::move(strictLatin), exponent});
    }
    return made;
  }();
  return oracles;
}

/// Where ICU reads the text but has no finite value for it.
constexpr const char* kNoReading = "none";

/// ICU's reading of the text, rounded as the item fields round (ties to even) to `decimals`
/// (4 for an amount's count, 0 for a quantity) and written as a plain integer count; nothing
/// where ICU does not read all of it.
std::optional<std::string> IcuCount(const icu::NumberFormat& parser, const std::string& text,
                                    int decimals) {
  const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
  icu::Formattable number;
  icu::ParsePosition position(0);
  parser.parse(unicode, number, position);
  if (position.getIndex() != unicode.length() || position.getErrorIndex() >= 0) {
    return std::nullopt;
  }
  UErrorCode status = U_ZERO_ERROR;
  const icu::StringPiece exact = number.getDecimalNumber(status);
  if (U_FAILURE(status)) return std::nullopt;
  // Rounding 1E+999999999 would write out a billion digits: a magnitude far outside every
  // range is judged from its exponent.
  const std::string_view written(exact.data(), static_cast<std::size_t>(exact.length()));
  // ICU keeps exponents in 32 bits, and reads 0e99999999999 as infinite: no reading to hold
  // ours against.
  if (written.find_first_of("IiNn") != std::string_view::npos) return kNoReading;
  if (const std::size_t e = written.find_first_of("Ee"); e != std::string_view::npos) {
    const long long exponent =
        std::strtoll(std::string(written.substr(e + 1)).c_str(), nullptr, 10);
    const bool zero = written.substr(0, e).find_first_of("123456789") == std::string_view::npos;
    if (zero || exponent < -60) return "0";
    if (exponent > 60) return "99999999999999999999999";
  }
  static const auto rounder = [](int places) {
    return icu::number::NumberFormatter::withLocale(icu::Locale::getRoot())
        .grouping(UNUM_GROUPING_OFF)
        .precision(icu::number::Precision::fixedFraction(places))
        .roundingMode(UNUM_ROUND_HALFEVEN);
  };
  static const icu::number::LocalizedNumberFormatter toCount = rounder(4);
  static const icu::number::LocalizedNumberFormatter toWhole = rounder(0);
  const auto formatted = (decimals == 4 ? toCount : toWhole).formatDecimal(exact, status);
  std::string count;
  formatted.toString(status).toUTF8String(count);
  if (U_FAILURE(status)) return std::nullopt;
  std::erase(count, '.');
  const bool negative = count.starts_with('-');
  const std::size_t digits = count.find_first_not_of("-0");
  if (digits == std::string::npos) return "0";
  return (negative ? "-" : "") + count.substr(digits);
}

/// The text without the invisible marks that set direction, as the item fields read it.
std::string WithoutMarks(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size();) {
    const std::string_view rest = text.substr(i);
    const bool mark =
        rest.starts_with("\u200E") || rest.starts_with("\u200F") || rest.starts_with("\u061C");
    if (!mark) plain += text[i];
    i += !mark ? 1 : rest.starts_with("\u061C") ? 2 : 3;
  }
  return plain;
}

/// What ICU is given: the text without the blanks around it, a leading '+' and direction
/// marks, which ICU does not read, and with a typed blank as the locale's grouping separator.
/// As typed, its '.' and exponent are left as they are; otherwise they are the locale's own
/// decimal sign and exponent, as the item fields read them.
std::string ForIcu(std::string_view typed, const Oracle& oracle, bool asTyped) {
  const std::string plain = WithoutMarks(typed);
  const std::string_view text = plain;
  const order::NumberSymbols& symbols = oracle.services.Symbols();
  constexpr std::array<std::string_view, 9> blanks{" ",  "\t",     "\n",     "\r",    "\v",
                                                   "\f", "\u00A0", "\u202F", "\u2009"};
  // The length of the blank that begins at `from`, or ends at `to` when `ending`; 0 if none.
  const auto blank = [&](std::size_t from, std::size_t to, bool ending) -> std::size_t {
    for (const std::string_view b : blanks) {
      const std::string_view part = text.substr(from, to - from);
      if (ending ? part.ends_with(b) : part.starts_with(b)) return b.size();
    }
    return 0;
  };
  std::size_t first = 0;
  std::size_t last = text.size();
  while (const std::size_t b = blank(first, last, false)) first += b;
  while (const std::size_t b = blank(first, last, true)) last -= b;
  std::string written;
  if (first < last && text[first] == '+') ++first;
  for (std::size_t i = first; i < last;) {
    if (const std::size_t b = blank(i, last, false)) {
      written += symbols.grouping.front();
      i += b;
    } else if (text[i] == '.' && !asTyped) {
      written += symbols.ownDecimal;
      ++i;
    } else if ((text[i] == 'e' || text[i] == 'E') && !asTyped) {
      written += oracle.exponent;
      ++i;
    } else {
      written += text[i++];
    }
  }
  return written;
}

/// An integer count as text, or "overflow".
template <typename Read>
std::string OurCount(Read read) {
  try {
    return std::to_string(read());
  } catch (const order::Overflow&) {
    return "overflow";
  }
}

/// The count an amount's text is read as, or "overflow".
std::string AmountOf(const std::string& text, const order::NumberSymbols& symbols) {
  return OurCount([&] { return order::CurrencyFromText(text, symbols).Count(); });
}

/// Whether an integer written out lies in [low, high]: strtoll saturates beyond its range,
/// and then no longer writes back the same.
bool FitsIn(const std::string& count, long long low, long long high) {
  const long long value = std::strtoll(count.c_str(), nullptr, 10);
  return std::to_string(value) == count && value >= low && value <= high;
}

/// The pieces a text is made of: mostly digits, then every symbol a number can hold.
std::string Piece(std::uint8_t byte, const order::NumberSymbols& symbols) {
  static constexpr std::array<const char*, 15> kSymbols{
      ".", ",", " ", "\u00A0", "\u202F", "\u2009", "-", "+", "e", "E", "&H", "’", "'", "A", "1234"};
  if (byte < 100) return {static_cast<char>('0' + byte % 10)};
  if (byte < 110) return symbols.decimal;
  if (byte < 120) return symbols.grouping.front();
  if (byte < 125) return symbols.currency;
  if (byte < 130 && !symbols.ownDigits.empty()) return symbols.ownDigits[byte % 10];
  if (byte < 135) return symbols.ownDecimal;
  if (byte < 240) return kSymbols[byte % kSymbols.size()];
  return {static_cast<char>(byte)};
}

/// What the rules promise of any text: it is read without a fault; the leading number is
/// within the text, never NaN, and where it is the whole of a plain decimal it is what the
/// C library reads; blanks around an amount change nothing, and a minus sign negates it.
void CheckAnyText(std::string_view text, const Oracle& oracle) {
  const order::NumberSymbols& symbols = oracle.services.Symbols();
  order::IsNumericText(text, symbols);
  const bool acceptable = order::IsAcceptableNumber(text, symbols);
  Require(!acceptable || !text.empty(), "an empty text is never acceptable", text, oracle.name);
  const order::LeadingNumber read = order::ReadLeadingNumber(text);
  Require(read.consumed <= read.length && read.length <= text.size(),
          "the leading number reads no more than the text has", text, oracle.name);
  Require(!std::isnan(read.value), "the leading number is never NaN", text, oracle.name);
  std::string compact(text);  // as the leading-number rule reads it, without its blanks
  std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
  if (read.ReadsWholeText() && read.consumed > 0 && !compact.starts_with('&')) {
    char* end = nullptr;
    const double expected = std::strtod(compact.c_str(), &end);
    Require(end == compact.c_str() + compact.size() && expected == read.value,
            "a plain decimal is what strtod reads", text, oracle.name);
  }
  if (!acceptable) return;
  const std::string plain(text);
  const std::string amount = AmountOf(plain, symbols);
  Require(AmountOf(" " + plain + "\t", symbols) == amount, "blanks around an amount change nothing",
          text, oracle.name);
  if (order::IsAcceptableNumber("-" + plain, symbols)) {
    const std::string negated = AmountOf("-" + plain, symbols);
    const std::string expected = amount == "0"             ? amount
                                 : amount.starts_with('-') ? amount.substr(1)
                                                           : "-" + amount;
    Require(amount == "overflow" || negated == "overflow" || negated == expected,
            "a minus sign negates the amount", text, oracle.name);
  }
}

/// How many accepted texts were held against ICU, told when the run ends.
std::uint64_t compared = 0;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::setlocale(LC_ALL, "C");  // strtod reads '.' whatever the host's locale
  std::atexit([] {
    std::fprintf(stderr, "ItemTextFuzz: %llu accepted texts read as ICU reads them\n",
                 static_cast<unsigned long long>(compared));
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Oracle& oracle = Oracles()[data[0] % kLocales.size()];
  const order::NumberSymbols& symbols = oracle.services.Symbols();
  std::string text;
  if (data[0] >= 128) {
    text.assign(reinterpret_cast<const char*>(data + 1), size - 1);
  } else {
    for (std::size_t i = 1; i < size; ++i) text += Piece(data[i], symbols);
  }
  CheckAnyText(text, oracle);
  // ICU reads long texts exactly too, but a clerk's entry is short; the fuzzer explores more.
  if (size > 48) return 0;

  if (!order::IsAcceptableNumber(text, symbols)) return 0;
  if (const std::string plain = WithoutMarks(text); plain.find('&') != std::string::npos) {
    // Radix integers are not ICU's: the C library reads them.
    const std::size_t radix = plain.find('&');
    const bool hex = plain[radix + 1] == 'H' || plain[radix + 1] == 'h';
    const std::string_view digits = std::string_view(plain).substr(radix + 2);
    const std::uint64_t value = std::strtoull(std::string(digits).c_str(), nullptr, hex ? 16 : 8);
    if (digits.size() <= 12) {
      Require(AmountOf(text, symbols) == std::to_string(value * 10'000),
              "a radix amount is its value", text, oracle.name);
    }
    return 0;
  }
  const std::string amount = AmountOf(text, symbols);
  // First the text as the clerk typed it: where the locale's own writing, in the digits and
  // decimal sign typed, gives it one meaning (1.000 is a thousand in Austria), ours must be
  // that one. (ICU takes '٫' for a comma in 0-9, though it is the Arabic decimal sign.)
  const std::string typed = ForIcu(text, oracle, true);
  const bool ownSign =
      symbols.ownDecimal != symbols.decimal && text.find(symbols.ownDecimal) != std::string::npos;
  const bool latinWriting = !ownSign && text.find_first_of("0123456789") != std::string::npos;
  const icu::NumberFormat& strict = latinWriting ? *oracle.strictLatin : *oracle.strict;
  if (const std::optional<std::string> asTyped = IcuCount(strict, typed, 4);
      asTyped && *asTyped != kNoReading) {
    Require(amount == (FitsIn(*asTyped, INT64_MIN, INT64_MAX) ? *asTyped : "overflow"),
            "the amount is what ICU reads in the text as typed", text, oracle.name);
  }
  const std::string written = ForIcu(text, oracle, false);
  const std::optional<std::string> icuAmount = IcuCount(*oracle.parser, written, 4);
  const std::optional<std::string> icuQuantity = IcuCount(*oracle.parser, written, 0);
  Require(icuAmount && icuQuantity, "ICU reads the whole of an accepted text", written,
          oracle.name);

  if (*icuAmount == kNoReading) return 0;
  ++compared;
  const std::string expected = FitsIn(*icuAmount, INT64_MIN, INT64_MAX) ? *icuAmount : "overflow";
  if (amount != expected)
    std::fprintf(stderr, "read %s, ICU %s\n", amount.c_str(), expected.c_str());
  Require(amount == expected, "the amount is ICU's, to the count", text, oracle.name);
  const std::string quantity = OurCount([&] { return order::QuantityFromText(text, symbols); });
  Require(quantity == (FitsIn(*icuQuantity, INT16_MIN, INT16_MAX) ? *icuQuantity : "overflow"),
          "the quantity is ICU's", text, oracle.name);
  return 0;
}
