#include <gtest/gtest.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "order/LocaleServices.h"
#include "order/NumericText.h"
#include "order/Overflow.h"

namespace order {
namespace {

/// The four readings of a text: whether it is numeric, its leading number, and what an item
/// field charges for it as an amount or a quantity.
enum class Reading { Numeric, Leading, Amount, Quantity };

const NumberSymbols& SymbolsOf(const std::string& locale) {
  static std::map<std::string, LocaleServices> built;
  return built.try_emplace(locale, locale).first->second.Symbols();
}

/// A reading as a short text: "numeric" or "not numeric"; the leading number's shortest
/// writing and the characters it took ("12 of 2"); an amount's count of ten-thousandths or a
/// quantity, "refused" or "overflow".
std::string Read(Reading reading, const std::string& text, const NumberSymbols& symbols) {
  if (reading == Reading::Numeric) return IsNumericText(text, symbols) ? "numeric" : "not numeric";
  if (reading == Reading::Leading) {
    const LeadingNumber number = ReadLeadingNumber(text);
    std::array<char, 40> shortest{};
    const auto written = std::to_chars(shortest.begin(), shortest.end(), number.value);
    return std::string(shortest.begin(), written.ptr) + " of " + std::to_string(number.consumed);
  }
  const bool acceptable = IsAcceptableNumber(text, symbols);
  try {
    const std::string read = reading == Reading::Amount
                                 ? std::to_string(CurrencyFromText(text, symbols).Count())
                                 : std::to_string(QuantityFromText(text, symbols));
    return acceptable ? read : "read, though refused: " + read;
  } catch (const Overflow&) {
    return acceptable ? "overflow" : "overflow, though refused";
  } catch (const std::invalid_argument&) {
    return acceptable ? "taken, though not read" : "refused";
  }
}

constexpr Reading N = Reading::Numeric;
constexpr Reading L = Reading::Leading;
constexpr Reading A = Reading::Amount;
constexpr Reading Q = Reading::Quantity;

/// A text typed under a locale, and what a reading must make of it.
struct Row {
  const char* locale;
  const char* text;
  const char* read;
};

// One table, as many rows to a line as fit.
// clang-format off
// The whole-text rule, under United States conventions and others.
constexpr std::array<Row, 52> kWholeText{{
    {"en_US", "12", "numeric"}, {"en_US", "  12 ", "numeric"}, {"en_US", "\t12\n", "numeric"},
    {"en_US", "-3", "numeric"}, {"en_US", "+3", "numeric"}, {"en_US", "1,000", "numeric"},
    {"en_US", "1,000,000.25", "numeric"}, {"en_US", "$12.50", "numeric"},
    {"en_US", "-$12.50", "numeric"}, {"en_US", "$-12.50", "numeric"},
    {"en_US", "12.50$", "numeric"}, {"en_US", "$ 12", "numeric"}, {"en_US", "1e3", "numeric"},
    {"en_US", "1E+3", "numeric"}, {"en_US", "2.5e-2", "numeric"}, {"en_US", ".5", "numeric"},
    {"en_US", "5.", "numeric"}, {"en_US", "&HFF", "numeric"}, {"en_US", "&o17", "numeric"},
    {"en_US", "0", "numeric"}, {"en_US", "", "not numeric"}, {"en_US", "   ", "not numeric"},
    {"en_US", "abc", "not numeric"}, {"en_US", "12abc", "not numeric"},
    {"en_US", ".", "not numeric"}, {"en_US", "-", "not numeric"}, {"en_US", "$", "not numeric"},
    {"en_US", "1e", "not numeric"}, {"en_US", "1e+", "not numeric"}, {"en_US", "e3", "not numeric"},
    {"en_US", ",100", "not numeric"}, {"en_US", "100,", "not numeric"},
    {"en_US", "1,,000", "not numeric"}, {"en_US", "1.2.3", "not numeric"},
    {"en_US", "--1", "not numeric"}, {"en_US", "$$1", "not numeric"},
    {"en_US", "1 2", "not numeric"}, {"en_US", "&H", "not numeric"},
    {"en_US", "&HG", "not numeric"}, {"en_US", "&O8", "not numeric"},
    {"en_US", "-&H10", "not numeric"}, {"en_US", "(12)", "not numeric"},
    {"en_US", "12-", "not numeric"}, {"en_US", "1.5,000", "not numeric"},
    {"de_DE", "2,5", "numeric"}, {"de_DE", "1.000,25 €", "numeric"},
    {"de_DE", "$12", "not numeric"}, {"de_DE", "1,000,5", "not numeric"},
    {"fr_FR", "1\u202F000,5", "numeric"}, {"fr_FR", "1 000,5", "numeric"},
    {"fr_FR", "1\u00A0000,5", "numeric"}, {"de_CH", "1’000.5", "numeric"}
}};

// The leading-number rule: '.' alone is a decimal point, whatever the locale.
constexpr std::array<Row, 33> kLeading{{
    {"en_US", "12", "12 of 2"}, {"en_US", "  1 2 ", "12 of 2"}, {"en_US", "1,000", "1 of 1"},
    {"en_US", "$12.50", "0 of 0"}, {"en_US", "2,5", "2 of 1"}, {"en_US", "1e3", "1000 of 3"},
    {"en_US", ".5", "0.5 of 2"}, {"en_US", "5.", "5 of 2"}, {"en_US", "-3", "-3 of 2"},
    {"en_US", "+3", "3 of 2"}, {"en_US", "12abc", "12 of 2"}, {"en_US", "1e", "1 of 1"},
    {"en_US", "1e+", "1 of 1"}, {"en_US", "1e-2x", "0.01 of 4"}, {"en_US", "1.2.3", "1.2 of 3"},
    {"en_US", "&HFF", "255 of 4"}, {"en_US", "&hff", "255 of 4"}, {"en_US", "&O17", "15 of 4"},
    {"en_US", "&O19", "1 of 3"}, {"en_US", "&H", "0 of 0"}, {"en_US", "&X1", "0 of 0"},
    {"en_US", "", "0 of 0"}, {"en_US", "-", "0 of 0"}, {"en_US", ".", "0 of 0"},
    {"en_US", "abc", "0 of 0"}, {"en_US", "\t-\n4 . 5", "-4.5 of 4"}, {"en_US", "0.1", "0.1 of 3"},
    {"en_US", "1e-400", "0 of 6"}, {"en_US", "1e400", "inf of 5"}, {"en_US", "-1e400", "-inf of 6"},
    {"en_US", "0.001e99999999999999999999", "inf of 26"},
    {"en_US", "0e99999999999999999999", "0 of 22"},
    {"en_US", "&HFFFFFFFFFFFFFFFFFFFF", "1.2089258196146292e+24 of 22"}
}};

// Item text. In United States English, 1,000 and $12.50 are numeric but could be charged as
// 1 and 0: refused. As each locale writes it: its decimal signs, '.', and blanks of any kind
// where it groups with one, three digits at a time. Its own digits, and 0-9 with its decimal
// signs: '.' before three digits is the decimal point where it is the decimal sign of the
// digits typed, in 0-9 across Arabic locales (a dinar and a half in Kuwait), not in their own.
constexpr std::array<Row, 66> kItems{{
    {"en_US", "12", "120000"}, {"en_US", " 12 ", "120000"}, {"en_US", "4.5", "45000"},
    {"en_US", "1e3", "10000000"}, {"en_US", "-3", "-30000"}, {"en_US", "&H10", "160000"},
    {"en_US", ".5", "5000"}, {"en_US", "5.", "50000"}, {"en_US", "1,000", "refused"},
    {"en_US", "$12.50", "refused"}, {"en_US", "12.50$", "refused"}, {"en_US", "1 500", "refused"},
    {"en_US", "1\u00A0500", "refused"}, {"en_US", "", "refused"}, {"en_US", "abc", "refused"},
    {"en_US", "   ", "refused"}, {"en_US", "4,5", "refused"}, {"en_US", "1.000", "10000"},
    {"fr_FR", "12,50", "125000"}, {"fr_FR", "4,5", "45000"}, {"fr_FR", "0,5", "5000"},
    {"fr_FR", "4.5", "45000"}, {"fr_FR", "1 234,50", "12345000"},
    {"fr_FR", "1\u202F234,5", "12345000"}, {"fr_FR", "1\u00A0000,50", "10005000"},
    {"fr_FR", "1\u2009000,50", "10005000"}, {"fr_FR", "1 5", "refused"},
    {"fr_FR", "1 5000", "refused"}, {"fr_FR", "1234 567", "refused"},
    {"fr_FR", "12 345 678", "123456780000"}, {"fr_FR", "12,50 €", "refused"},
    {"fr_FR", "1,5.3", "refused"}, {"fr_FR", "1.000", "refused"}, {"sv_SE", "12,50", "125000"},
    {"sv_SE", "12.50", "125000"}, {"sv_SE", "1 000,25", "10002500"},
    {"sv_SE", "1\u00A0000,25", "10002500"}, {"de_DE", "2,5", "25000"}, {"de_DE", "4.5", "45000"},
    {"de_DE", "12.50", "125000"}, {"de_DE", "1.000", "refused"}, {"de_DE", "0.125", "refused"},
    {"de_DE", "1.000,5", "refused"}, {"de_DE", "12.500e1", "refused"},
    {"de_DE", "2,5e2", "2500000"}, {"de_DE", "1 000", "refused"}, {"de_AT", "1.000", "refused"},
    {"pt_BR", "12,50", "125000"}, {"pl_PL", "-2,5", "-25000"}, {"de_CH", "1’000.5", "refused"},
    {"de_CH", "12.5", "125000"}, {"hi_IN", "1,00,000", "refused"}, {"hi_IN", "2.25", "22500"},
    {"pt_PT", "2.500.000", "refused"}, {"ar_EG", "12٫50", "125000"}, {"ar_EG", "١٢٫٥٠", "125000"},
    {"ar_EG", "١2٫5", "refused"}, {"ar_EG", "\u061C-٢٫٥", "-25000"}, {"fa_IR", "−۲", "-20000"},
    {"ar_EG", "&H١٠", "refused"}, {"ar_KW", "1.500", "15000"}, {"ar_KW", "١٫٥٠٠", "15000"},
    {"ar_KW", "١.٥٠٠", "refused"}, {"ar_BH", "0.125", "1250"}, {"ar_EG", "1.000", "10000"},
    {"ar_OM", "12.345", "123450"}
}};

// Quantities: the nearest whole number, ties to even, within 16 bits.
constexpr std::array<Row, 23> kQuantities{{
    {"en_US", "2.5", "2"}, {"en_US", "3.5", "4"}, {"en_US", "-2.5", "-2"}, {"en_US", "-3", "-3"},
    {"en_US", "2.6", "3"}, {"en_US", "32767", "32767"}, {"en_US", "-32768", "-32768"},
    {"en_US", "-32768.5", "-32768"}, {"en_US", "32767.4", "32767"}, {"en_US", "&H7FFF", "32767"},
    {"en_US", "2.5000000000000001", "3"}, {"en_US", "25e-1", "2"}, {"en_US", "0.5", "0"},
    {"en_US", "-0.4", "0"}, {"fr_FR", "2,5", "2"}, {"fr_FR", "3,5", "4"},
    {"en_US", "40000", "overflow"}, {"en_US", "32767.5", "overflow"},
    {"en_US", "-32769", "overflow"}, {"en_US", "1e400", "overflow"},
    {"en_US", "-1e400", "overflow"}, {"en_US", "&HFFFF", "overflow"}, {"en_US", "abc", "refused"}
}};

// Weights and prices: four decimals, ties to even, from the digits as typed.
constexpr std::array<Row, 19> kAmounts{{
    {"en_US", "1.23456", "12346"}, {"en_US", "-0.00025", "-2"}, {"en_US", "0.00005", "0"},
    {"en_US", "0.00015", "2"}, {"en_US", "0.000050001", "1"},
    {"en_US", "922337203685477", "9223372036854770000"},
    {"en_US", "922337203685477.5807", "9223372036854775807"},
    {"en_US", "-922337203685477.5808", "-9223372036854775808"},
    {"en_US", "0.0000000000000000000000000001e28", "10000"}, {"en_US", "&HFF", "2550000"},
    {"en_US", "12345678901234e1", "1234567890123400000"},
    {"en_US", "000000000000000000000000012.5", "125000"}, {"en_US", "1e15", "overflow"},
    {"en_US", "-1e15", "overflow"}, {"en_US", "1e400", "overflow"},
    {"en_US", "&HFFFFFFFFFFFFFFFFFFFF", "overflow"}, {"en_US", "922337203685477.58075", "overflow"},
    {"en_US", "-922337203685477.58086", "overflow"}, {"en_US", "922337203685478", "overflow"}
}};
// clang-format on

TEST(NumericTextTest, EachRuleReadsTextsAsTheLocaleWritesThem) {
  using Table = std::pair<Reading, std::span<const Row>>;
  for (const auto& [reading, rows] : {Table{N, kWholeText}, Table{L, kLeading}, Table{A, kItems},
                                      Table{Q, kQuantities}, Table{A, kAmounts}}) {
    for (const Row& row : rows) {
      EXPECT_EQ(Read(reading, row.text, SymbolsOf(row.locale)), row.read)
          << row.locale << " \"" << row.text << '"';
    }
  }
  // Texts of a megabyte: read, never too slowly, never as something small.
  const std::string sevens(1 << 20, '7');
  for (const auto& [reading, text, read] :
       {std::tuple{N, sevens, "numeric"}, std::tuple{A, sevens, "overflow"},
        std::tuple{Q, sevens, "overflow"}, std::tuple{A, "0." + sevens, "7778"},
        std::tuple{L, std::string(1 << 20, '9'), "inf of 1048576"},
        std::tuple{L, "&H" + std::string(1 << 20, 'F'), "inf of 1048578"}}) {
    EXPECT_EQ(Read(reading, text, SymbolsOf("en_US")), read) << text.substr(0, 10);
  }
  // What the formatter writes is numeric again.
  for (const char* locale : {"en_US", "de_DE", "fr_FR", "de_CH"}) {
    const std::string shown =
        LocaleServices(locale).FormatCurrency(Currency::FromCount(-12'345'678));
    EXPECT_EQ(Read(N, shown, SymbolsOf(locale)), "numeric") << shown;
  }
}

/// Every locale ICU knows, each writing numbers as its own NumberFormat does, and in 0-9
/// with three decimals (as it writes dinars): its plain writing must be taken and read
/// exactly, its grouped writing read exactly or refused; and where '.' is not the decimal sign
/// of the digits it writes, 1.000 (a thousand in its money) must be refused.
TEST(NumericTextTest, EveryLocalesOwnWritingIsTakenAndNothingIsMisread) {
  struct Number {
    double value;
    std::int64_t count;
  };
  constexpr std::array<Number, 5> kNumbers{
      {{12.5, 125000}, {1234.5, 12345000}, {0.25, 2500}, {7, 70000}, {-2.5, -25000}}};
  int32_t localeCount = 0;
  const icu::Locale* locales = icu::Locale::getAvailableLocales(localeCount);
  int misread = 0;
  int refused = 0;
  const auto report = [](int& tally, const char* what, const std::string& locale,
                         const std::string& text) {
    if (++tally <= 10) ADD_FAILURE() << what << " under " << locale << ": \"" << text << '"';
  };
  for (int32_t i = 0; i < localeCount; ++i) {
    const char* name = locales[i].getName();
    const LocaleServices services(name);
    icu::Locale latin(locales[i]);
    UErrorCode status = U_ZERO_ERROR;
    latin.setKeywordValue("numbers", "latn", status);
    for (const icu::Locale* writing : {&locales[i], static_cast<const icu::Locale*>(&latin)}) {
      std::unique_ptr<icu::NumberFormat> format(
          icu::NumberFormat::createInstance(*writing, status));
      ASSERT_TRUE(U_SUCCESS(status)) << writing->getName();
      if (writing == &latin) format->setMinimumFractionDigits(3);
      for (const UBool grouped : {UBool{0}, UBool{1}}) {
        format->setGroupingUsed(grouped);
        for (const Number& number : kNumbers) {
          icu::UnicodeString written;
          std::string text;
          format->format(number.value, written).toUTF8String(text);
          if (!IsAcceptableNumber(text, services.Symbols())) {
            if (!grouped) report(refused, "its own writing refused", writing->getName(), text);
          } else if (CurrencyFromText(text, services.Symbols()).Count() != number.count) {
            report(misread, "misread", writing->getName(), text);
          }
        }
      }
      const icu::DecimalFormatSymbols& symbols =
          *dynamic_cast<const icu::DecimalFormat&>(*format).getDecimalFormatSymbols();
      std::string decimal;
      std::string one;
      std::string zero;
      symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)
          .toUTF8String(decimal);
      symbols.getConstSymbol(icu::DecimalFormatSymbols::kOneDigitSymbol).toUTF8String(one);
      symbols.getConstSymbol(icu::DecimalFormatSymbols::kZeroDigitSymbol).toUTF8String(zero);
      std::string thousand = one;  // 1.000 in the digits it writes
      thousand.append(".").append(zero).append(zero).append(zero);
      if (decimal != "." && IsAcceptableNumber(thousand, services.Symbols())) {
        report(misread, "1.000 taken", writing->getName(), thousand);
      }
    }
  }
  EXPECT_GT(localeCount, 700);
  EXPECT_EQ(misread, 0);
  EXPECT_EQ(refused, 0);
}

}  // namespace
}  // namespace order
