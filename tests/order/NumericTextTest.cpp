#include <gtest/gtest.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "order/LocaleServices.h"
#include "order/NumericText.h"
#include "order/Overflow.h"

namespace order {
namespace {

const NumberSymbols kUnitedStates{};

TEST(NumericTextTest, IsNumericTextUnderUnitedStatesConventions) {
  struct Row {
    const char* text;
    bool numeric;
  };
  for (const Row& r : {
           Row{"12", true},           Row{"  12 ", true},    Row{"\t12\n", true},
           Row{"-3", true},           Row{"+3", true},       Row{"1,000", true},
           Row{"1,000,000.25", true}, Row{"$12.50", true},   Row{"-$12.50", true},
           Row{"$-12.50", true},      Row{"12.50$", true},   Row{"$ 12", true},
           Row{"1e3", true},          Row{"1E+3", true},     Row{"2.5e-2", true},
           Row{".5", true},           Row{"5.", true},       Row{"&HFF", true},
           Row{"&o17", true},         Row{"0", true},        Row{"", false},
           Row{"   ", false},         Row{"abc", false},     Row{"12abc", false},
           Row{".", false},           Row{"-", false},       Row{"$", false},
           Row{"1e", false},          Row{"1e+", false},     Row{"e3", false},
           Row{",100", false},        Row{"100,", false},    Row{"1,,000", false},
           Row{"1.2.3", false},       Row{"--1", false},     Row{"$$1", false},
           Row{"1 2", false},         Row{"&H", false},      Row{"&HG", false},
           Row{"&O8", false},         Row{"-&H10", false},   Row{"(12)", false},
           Row{"12-", false},         Row{"1.5,000", false},
       }) {
    EXPECT_EQ(IsNumericText(r.text, kUnitedStates), r.numeric) << '"' << r.text << '"';
  }
}

TEST(NumericTextTest, IsNumericTextFollowsTheLocaleSeparatorsAndSymbol) {
  const LocaleServices german("de_DE");
  const LocaleServices french("fr_FR");
  const LocaleServices swiss("de_CH");
  EXPECT_TRUE(IsNumericText("2,5", german.Symbols()));
  EXPECT_TRUE(IsNumericText("1.000,25 €", german.Symbols()));
  EXPECT_FALSE(IsNumericText("$12", german.Symbols()));
  EXPECT_FALSE(IsNumericText("1,000,5", german.Symbols()));
  // French groups with a narrow no-break space; a typed space is taken as the same.
  EXPECT_TRUE(IsNumericText("1\u202F000,5", french.Symbols()));
  EXPECT_TRUE(IsNumericText("1 000,5", french.Symbols()));
  EXPECT_TRUE(IsNumericText("1’000.5", swiss.Symbols()));
  // What the formatter writes is numeric again.
  const LocaleServices us("en_US");
  for (const LocaleServices* locale : {&us, &german, &french, &swiss}) {
    const std::string shown = locale->FormatCurrency(Currency::FromCount(-12'345'678));
    EXPECT_TRUE(IsNumericText(shown, locale->Symbols())) << shown;
  }
}

TEST(NumericTextTest, ParseLeadingNumberReadsTheLongestLeadingNumber) {
  struct Row {
    const char* text;
    double value;
    std::size_t consumed;
  };
  for (const Row& r : {Row{"12", 12, 2},     Row{"  1 2 ", 12, 2},
                       Row{"1,000", 1, 1},   Row{"$12.50", 0, 0},
                       Row{"2,5", 2, 1},     Row{"1e3", 1000, 3},
                       Row{".5", 0.5, 2},    Row{"5.", 5, 2},
                       Row{"-3", -3, 2},     Row{"+3", 3, 2},
                       Row{"12abc", 12, 2},  Row{"1e", 1, 1},
                       Row{"1e+", 1, 1},     Row{"1e-2x", 0.01, 4},
                       Row{"1.2.3", 1.2, 3}, Row{"&HFF", 255, 4},
                       Row{"&hff", 255, 4},  Row{"&O17", 15, 4},
                       Row{"&O19", 1, 3},    Row{"&H", 0, 0},
                       Row{"&X1", 0, 0},     Row{"", 0, 0},
                       Row{"-", 0, 0},       Row{".", 0, 0},
                       Row{"abc", 0, 0},     Row{"\t-\n4 . 5", -4.5, 4},
                       Row{"0.1", 0.1, 3},   Row{"1e-400", 0, 6}}) {
    const LeadingNumber read = ReadLeadingNumber(r.text);
    EXPECT_EQ(read.value, r.value) << '"' << r.text << '"';
    EXPECT_EQ(read.consumed, r.consumed) << '"' << r.text << '"';
  }
}

TEST(NumericTextTest, HugeMagnitudesReadAsInfinityNeverAsSomethingSmall) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  EXPECT_EQ(ParseLeadingNumber("1e400"), kInfinity);
  EXPECT_EQ(ParseLeadingNumber("-1e400"), -kInfinity);
  EXPECT_EQ(ParseLeadingNumber("0.001e99999999999999999999"), kInfinity);
  EXPECT_EQ(ParseLeadingNumber("0e99999999999999999999"), 0.0);
  EXPECT_EQ(ParseLeadingNumber("&HFFFFFFFFFFFFFFFFFFFF"), 0x1p80);  // 2^80 - 1, nearest double
  EXPECT_EQ(ParseLeadingNumber(std::string(1 << 20, '9')), kInfinity);
  EXPECT_EQ(ParseLeadingNumber("&H" + std::string(1 << 20, 'F')), kInfinity);
  // A megabyte of digits is a number, too large for any field, and read to four decimals.
  const std::string megabyte(1 << 20, '7');
  EXPECT_TRUE(IsNumericText(megabyte, kUnitedStates));
  EXPECT_THROW(CurrencyFromText(megabyte, kUnitedStates), Overflow);
  EXPECT_THROW(QuantityFromText(megabyte, kUnitedStates), Overflow);
  EXPECT_EQ(CurrencyFromText("0." + megabyte, kUnitedStates).Count(), 7778);
}

TEST(NumericTextTest, UnitedStatesItemTextIsAcceptedOnlyWhenItCannotBeMisread) {
  struct Row {
    const char* text;
    bool acceptable;
  };
  for (const Row& r :
       {Row{"12", true}, Row{" 12 ", true}, Row{"4.5", true}, Row{"1e3", true}, Row{"-3", true},
        Row{"&H10", true}, Row{".5", true}, Row{"5.", true},
        // Numeric, but 1,000 and $12.50 could be charged as 1 and 0: refused.
        Row{"1,000", false}, Row{"$12.50", false}, Row{"12.50$", false}, Row{"1 500", false},
        Row{"", false}, Row{"abc", false}, Row{"   ", false}, Row{"4,5", false}}) {
    EXPECT_EQ(IsAcceptableNumber(r.text, kUnitedStates), r.acceptable) << '"' << r.text << '"';
  }
}

/// What a clerk types into Weight or Price under each locale, and the count it must be
/// charged as; -1 for a text that must be refused.
TEST(NumericTextTest, ItemTextReadsAsTheLocaleWritesNumbers) {
  constexpr std::int64_t kRefused = -1;
  struct Row {
    const char* locale;
    const char* text;
    std::int64_t count;
  };
  for (const Row& r :
       {Row{"fr_FR", "12,50", 125000}, Row{"fr_FR", "4,5", 45000}, Row{"fr_FR", "0,5", 5000},
        Row{"fr_FR", "4.5", 45000}, Row{"fr_FR", "1 234,50", 12345000},
        Row{"fr_FR", "1\u202F234,5", 12345000}, Row{"fr_FR", "1 5", kRefused},
        Row{"fr_FR", "1 5000", kRefused}, Row{"fr_FR", "1234 567", kRefused},
        Row{"fr_FR", "12 345 678", 123456780000}, Row{"fr_FR", "12,50 €", kRefused},
        Row{"fr_FR", "1,5.3", kRefused}, Row{"sv_SE", "12,50", 125000},
        Row{"sv_SE", "12.50", 125000}, Row{"sv_SE", "1 000,25", 10002500},
        Row{"de_DE", "2,5", 25000}, Row{"de_DE", "4.5", 45000}, Row{"de_DE", "12.50", 125000},
        Row{"de_DE", "1.000", kRefused}, Row{"de_DE", "0.125", kRefused},
        Row{"de_DE", "1.000,5", kRefused}, Row{"de_DE", "12.500e1", kRefused},
        Row{"de_DE", "2,5e2", 2500000}, Row{"pt_BR", "12,50", 125000}, Row{"pl_PL", "-2,5", -25000},
        Row{"de_CH", "1’000.5", kRefused}, Row{"de_CH", "12.5", 125000},
        Row{"en_US", "1,000", kRefused}, Row{"hi_IN", "1,00,000", kRefused},
        Row{"hi_IN", "2.25", 22500},
        // Beyond the locales' own writing, swept below: several groups with '.', 0-9 with
        // the locale's own decimal sign, mixed digits, and radix with the own digits.
        Row{"pt_PT", "2.500.000", kRefused}, Row{"ar_EG", "12٫50", 125000},
        Row{"ar_EG", "١2٫5", kRefused}, Row{"ar_EG", "\u061C-٢٫٥", -25000},
        Row{"fa_IR", "−۲", -20000}, Row{"ar_EG", "&H١٠", kRefused}}) {
    const LocaleServices locale(r.locale);
    const bool acceptable = IsAcceptableNumber(r.text, locale.Symbols());
    EXPECT_EQ(acceptable, r.count != kRefused) << r.locale << " \"" << r.text << '"';
    if (acceptable) {
      EXPECT_EQ(CurrencyFromText(r.text, locale.Symbols()).Count(), r.count) << r.text;
    } else {
      EXPECT_THROW(CurrencyFromText(r.text, locale.Symbols()), std::invalid_argument) << r.text;
    }
  }
}

/// Every locale ICU knows, each writing numbers as its own NumberFormat does: its plain
/// writing must be taken and read exactly; its grouped writing read exactly or refused; and
/// where '.' is not its decimal sign, 1.000 (a thousand in its money) must be refused.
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
  const auto report = [](int& tally, const char* what, const char* locale,
                         const std::string& text) {
    if (++tally <= 10) ADD_FAILURE() << what << " under " << locale << ": \"" << text << '"';
  };
  for (int32_t i = 0; i < localeCount; ++i) {
    const char* name = locales[i].getName();
    const LocaleServices services(name);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(
        icu::NumberFormat::createInstance(locales[i], status));
    ASSERT_TRUE(U_SUCCESS(status)) << name;
    for (const UBool grouped : {UBool{0}, UBool{1}}) {
      format->setGroupingUsed(grouped);
      for (const Number& number : kNumbers) {
        icu::UnicodeString written;
        std::string text;
        format->format(number.value, written).toUTF8String(text);
        if (!IsAcceptableNumber(text, services.Symbols())) {
          if (!grouped) report(refused, "its own writing refused", name, text);
        } else if (CurrencyFromText(text, services.Symbols()).Count() != number.count) {
          report(misread, "misread", name, text);
        }
      }
    }
    std::string decimal;
    dynamic_cast<const icu::DecimalFormat&>(*format)
        .getDecimalFormatSymbols()
        ->getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)
        .toUTF8String(decimal);
    if (decimal != "." && IsAcceptableNumber("1.000", services.Symbols())) {
      report(misread, "1.000 taken", name, "1.000");
    }
  }
  EXPECT_GT(localeCount, 700);
  EXPECT_EQ(misread, 0);
  EXPECT_EQ(refused, 0);
}

TEST(NumericTextTest, QuantityRoundsTiesToEvenWithinSixteenBits) {
  struct Row {
    const char* text;
    int quantity;
  };
  for (const Row& r : {Row{"2.5", 2}, Row{"3.5", 4}, Row{"-2.5", -2}, Row{"-3", -3}, Row{"2.6", 3},
                       Row{"32767", 32767}, Row{"-32768", -32768}, Row{"-32768.5", -32768},
                       Row{"32767.4", 32767}, Row{"&H7FFF", 32767}, Row{"2.5000000000000001", 3},
                       Row{"25e-1", 2}, Row{"0.5", 0}, Row{"-0.4", 0}}) {
    EXPECT_EQ(QuantityFromText(r.text, kUnitedStates), r.quantity) << r.text;
  }
  const LocaleServices french("fr_FR");
  EXPECT_EQ(QuantityFromText("2,5", french.Symbols()), 2);
  EXPECT_EQ(QuantityFromText("3,5", french.Symbols()), 4);
  for (const char* text : {"40000", "32767.5", "-32769", "1e400", "-1e400", "&HFFFF"}) {
    EXPECT_THROW(QuantityFromText(text, kUnitedStates), Overflow) << text;
  }
  EXPECT_THROW(QuantityFromText("abc", kUnitedStates), std::invalid_argument);
}

TEST(NumericTextTest, WeightAndPriceAreTheTypedDigitsToFourDecimals) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  struct Row {
    const char* text;
    std::int64_t count;
  };
  for (const Row& r :
       {Row{"1.23456", 12346}, Row{"4.5", 45000}, Row{"-0.00025", -2}, Row{"0.00005", 0},
        Row{"0.00015", 2}, Row{"0.000050001", 1}, Row{"922337203685477", 9223372036854770000},
        Row{"922337203685477.5807", kMax}, Row{"-922337203685477.5808", kMin},
        Row{"0.0000000000000000000000000001e28", 10000}, Row{"&HFF", 2550000},
        Row{"12345678901234e1", 1234567890123400000},
        Row{"000000000000000000000000012.5", 125000}}) {
    EXPECT_EQ(CurrencyFromText(r.text, kUnitedStates).Count(), r.count) << r.text;
  }
  for (const char* text : {"1e15", "-1e15", "1e400", "&HFFFFFFFFFFFFFFFFFFFF",
                           "922337203685477.58075", "-922337203685477.58086", "922337203685478"}) {
    EXPECT_THROW(CurrencyFromText(text, kUnitedStates), Overflow) << text;
  }
}

}  // namespace
}  // namespace order
