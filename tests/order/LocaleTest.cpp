/*
 * Tests the locale layer: choosing a locale name from the environment, mapping POSIX names to ICU
 * ones, formatting currency counts, the plain functions that follow the process environment, and
 * locale-aware upper casing. Most tests hand in a lookup over a map instead of real variables;
 * only the environment test sets them, through ScopedEnvironment, whose settings last only for its
 * scope, as the checks after its inner block expect.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ScopedEnvironment.h"
#include "order/Currency.h"
#include "order/LocaleEnvironment.h"
#include "order/LocaleServices.h"

namespace order {
namespace {

TEST(LocaleTest, EnvironmentPrecedenceIsAllThenCategoryThenLang) {
  struct Row {
    std::map<std::string, std::string> env;
    LocaleCategory category;
    const char* expected;
  };
  // LC_ALL wins over the category's own variable and LANG; an empty variable is passed over as
  // unset, and with nothing left, or only C, the answer is en_US. The encoding after the dot is
  // dropped.
  const std::vector<Row> rows = {
      {{}, LocaleCategory::Monetary, "en_US"},
      {{{"LANG", "de_DE.UTF-8"}}, LocaleCategory::Monetary, "de_DE"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MONETARY", "fr_FR"}}, LocaleCategory::Monetary, "fr_FR"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MONETARY", "fr_FR"}}, LocaleCategory::Numeric, "de_DE"},
      {{{"LC_ALL", "ja_JP"}, {"LC_NUMERIC", "fr_FR"}, {"LANG", "de_DE"}},
       LocaleCategory::Numeric,
       "ja_JP"},
      {{{"LC_ALL", ""}, {"LC_CTYPE", "tr_TR.UTF-8"}}, LocaleCategory::CType, "tr_TR"},
      {{{"LC_ALL", ""}, {"LC_CTYPE", ""}, {"LANG", "C"}}, LocaleCategory::CType, "en_US"},
  };
  for (const Row& row : rows) {
    const std::string found = LocaleNameFromEnvironment(row.category, [&](const char* name) {
      const auto it = row.env.find(name);
      return it == row.env.end() ? nullptr : it->second.c_str();
    });
    EXPECT_EQ(found, row.expected);
  }
}

TEST(LocaleTest, PosixNamesMapToIcuNames) {
  struct Row {
    const char* posix;
    const char* icu;
  };
  // @euro becomes the ICU currency keyword even behind an encoding, other modifiers such as @latin
  // are dropped, a currency keyword already there is kept, and a hyphen becomes an underscore.
  for (const Row& r :
       {Row{"", "en_US"}, Row{"C", "en_US"}, Row{"POSIX", "en_US"}, Row{"C.UTF-8", "en_US"},
        Row{"de_DE.UTF-8", "de_DE"}, Row{"fr_FR@euro", "fr_FR@currency=EUR"},
        Row{"de_DE.ISO-8859-15@euro", "de_DE@currency=EUR"}, Row{"sr_RS@latin", "sr_RS"},
        Row{"en_US@currency=EUR", "en_US@currency=EUR"}, Row{"en-GB", "en_GB"}}) {
    EXPECT_EQ(IcuLocaleName(r.posix), r.icu) << r.posix;
  }
}

TEST(LocaleTest, FormatCurrencyRoundsHalfAwayFromZeroAsTheLocaleWrites) {
  struct Row {
    const char* locale;
    std::int64_t count;
    const char* shown;
  };
  // A count is ten-thousandths of the unit: 1250 is 0.125 and rounds away from zero to $0.13, 50
  // is 0.005 and gives $0.01, 49 gives $0.00, and -1 rounds to zero, shown without a minus sign.
  for (const Row& r :
       {Row{"en_US", 0, "$0.00"}, Row{"en_US", 125000, "$12.50"}, Row{"en_US", 1250, "$0.13"},
        Row{"en_US", -1250, "-$0.13"}, Row{"en_US", 9876, "$0.99"}, Row{"en_US", 49, "$0.00"},
        Row{"en_US", 50, "$0.01"}, Row{"en_US", -1, "$0.00"},
        Row{"en_US", 12345678901, "$1,234,567.89"},
        Row{"en_US", INT64_MAX, "$922,337,203,685,477.58"},
        Row{"en_US", INT64_MIN, "-$922,337,203,685,477.58"},
        Row{"de_DE.UTF-8", 12345678, "1.234,57\u00A0€"}, Row{"en_GB", -5000, "-£0.50"},
        Row{"fr_FR@euro", 10000, "1,00\u00A0€"}, Row{"C", 10000, "$1.00"}}) {
    EXPECT_EQ(LocaleServices(r.locale).FormatCurrency(Currency::FromCount(r.count)), r.shown)
        << r.locale << ' ' << r.count;
  }
}

TEST(LocaleTest, PlainSignaturesFollowTheEnvironment) {
  const auto unitedStates = testing_support::ScopedEnvironment::UnitedStates();
  {
    const testing_support::ScopedEnvironment german{{"LC_MONETARY", "de_DE.UTF-8"}};
    EXPECT_EQ(FormatCurrency(Currency::FromInteger(3)), "3,00\u00A0€");
  }
  // Leaving the inner scope brings back the United States monetary setting.
  EXPECT_EQ(FormatCurrency(Currency::FromInteger(3)), "$3.00");
  // Numbers read from LC_NUMERIC alone, money kept in LC_MONETARY's: the services follow
  // each category's own variable.
  const testing_support::ScopedEnvironment germanNumbers{{"LC_NUMERIC", "de_DE.UTF-8"}};
  EXPECT_EQ(LocaleServices::ForEnvironment().Symbols().decimal, ",");
  EXPECT_EQ(FormatCurrency(Currency::FromInteger(3)), "$3.00");
}

TEST(LocaleTest, UpperCaseIsLocaleAware) {
  EXPECT_EQ(LocaleServices("en_US").UpperCase("ca"), "CA");
  EXPECT_EQ(LocaleServices("en_US").UpperCase("istanbul"), "ISTANBUL");
  // Turkish maps i to the dotted capital; German ß grows to two letters, and the byte 0xFF, not
  // valid UTF-8, comes out as the replacement character.
  EXPECT_EQ(LocaleServices("tr_TR").UpperCase("istanbul"), "İSTANBUL");
  EXPECT_EQ(LocaleServices("de_DE").UpperCase("straße"), "STRASSE");
  EXPECT_EQ(LocaleServices("en_US").UpperCase("c\xff"), "C\uFFFD");
}

}  // namespace
}  // namespace order
