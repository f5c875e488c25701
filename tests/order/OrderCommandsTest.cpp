#include <gtest/gtest.h>
#include <unicode/curramt.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/parsepos.h>
#include <unicode/unistr.h>

#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "FakeOrderFormView.h"
#include "ScopedEnvironment.h"
#include "WideMoney.h"
#include "order/LocaleServices.h"
#include "order/OrderCommands.h"

namespace order {
namespace {

using testing::FakeOrderFormView;

class OrderCommandsTest : public ::testing::Test {
 protected:
  void Item(std::string description, std::string quantity, std::string weight, std::string price) {
    view[OrderField::Description] = std::move(description);
    view[OrderField::Quantity] = std::move(quantity);
    view[OrderField::Weight] = std::move(weight);
    view[OrderField::Price] = std::move(price);
  }

  const LocaleServices us{"en_US"};
  FakeOrderFormView view;
  OrderLedger ledger;
};

// What the window cannot show: which texts each command writes, and in what order. The
// figures themselves, the messages and the focus are the window's tests', typed for real.
TEST_F(OrderCommandsTest, CommandsWriteTheFormInTheirOrder) {
  view[OrderField::Name] = "Ada";
  view[OrderField::State] = "NY";
  Item("", "2.5", "1.5", "10");  // quantity 2
  view.logging = true;
  mnuEditNext(view, ledger, us);
  EXPECT_EQ(view.log, (std::vector<std::string>{"text 5", "text 6", "text 7", "text 8"}));
  EXPECT_EQ(view[OrderField::Name], "Ada");

  // State is read when the summary is asked for, not when the items were taken.
  view[OrderField::State] = "ca";
  view.log.clear();
  mnuFileSummary(view, ledger, us);
  EXPECT_EQ(view.log,
            (std::vector<std::string>{"caption 0", "caption 2", "caption 1", "caption 3"}));
  EXPECT_EQ(view.Caption(SummaryLabel::FinalTotal), "$23.35");

  view.log.clear();
  mnuEditNextOrder(view, ledger);
  EXPECT_EQ(view.log, (std::vector<std::string>{"text 0", "text 1", "text 2", "text 3", "text 4",
                                                "text 5", "text 6", "text 7", "text 8", "caption 0",
                                                "caption 1", "caption 2", "caption 3"}));
}

/// The four figures as ICU reads them back, in ten-thousandths: what the clerk sees.
std::vector<long long> ShownCounts(const FakeOrderFormView& view, const char* locale) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::NumberFormat> reader(
      icu::NumberFormat::createCurrencyInstance(icu::Locale(locale), status));
  std::vector<long long> counts;
  for (const std::string& caption : view.captions) {
    icu::ParsePosition position(0);
    const std::unique_ptr<icu::CurrencyAmount> amount(
        reader->parseCurrency(icu::UnicodeString::fromUTF8(caption), position));
    if (!amount) {
      ADD_FAILURE() << "ICU cannot read \"" << caption << "\" under " << locale;
      return {};
    }
    counts.push_back(std::llround(amount->getNumber().getDouble(status) * 10'000));
  }
  return counts;
}

/// A count of ten-thousandths written with four decimals, in 0-9 and '.'.
std::string FourDecimals(long long count) {
  std::string digits = std::to_string(count);
  if (digits.size() < 5) digits = std::string(5 - digits.size(), '0') + digits;
  // Put together rather than inserted into, past GCC 12's false overlap warning at -O3.
  return digits.substr(0, digits.size() - 4) + '.' + digits.substr(digits.size() - 4);
}

TEST_F(OrderCommandsTest, EachFigureShownIsItsExactValueRoundedOnce) {
  // Yen has no decimals, the dollar two, the Bahraini dinar three (shown in Arabic digits).
  for (const auto& [locale, decimals] : {std::pair{"en_US", 2}, {"ja_JP", 0}, {"ar_BH", 3}}) {
    const LocaleServices services(locale);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> quantity(-9, 9);  // a negative line lowers the totals
    std::uniform_int_distribution<long long> price(1, 999'999);
    std::uniform_int_distribution<long long> weight(0, 99'999);
    // The first orders: taxed (even), those whose tax a second rounding put a cent or a yen
    // off; untaxed, exact halves below zero ($-0.015, ¥-1.5, -0.0015 dinars), and at even
    // order 4 a tax of $-0.005. Each must go away from zero.
    std::vector<std::array<long long, 3>> items{{1, 199, 10'619}, {-1, 200, 50}, {1, 0, 10'631},
                                                {-1, 0, 5'000},   {-1, 0, 625},  {-1, 0, 5},
                                                {1, 0, 62'494}};
    for (int order = 0; order < 600; ++order) {
      mnuEditNextOrder(view, ledger);
      const bool taxed = order % 2 == 0;
      view[OrderField::State] = taxed ? "CA" : "NY";
      if (static_cast<std::size_t>(order) >= items.size()) {
        items.push_back({quantity(random), weight(random), price(random)});
      }
      long long amount = 0;
      long long totalWeight = 0;
      // Two items to every other order; the second item is the first again, doubled.
      for (int item = 0; item <= order % 2; ++item) {
        const auto [n, w, p] = items[static_cast<std::size_t>(order)];
        Item("", std::to_string(n * (item + 1)), FourDecimals(w), FourDecimals(p));
        mnuEditNext(view, ledger, services);
        ASSERT_TRUE(view.messages.empty()) << locale << ": " << view[OrderField::Price];
        amount += n * (item + 1) * p;
        totalWeight += n * (item + 1) * w;
      }
      mnuFileSummary(view, ledger, services);
      const testing::ShownFigures exact =
          testing::ExactFigures(amount, totalWeight, taxed, decimals);
      const std::vector<long long> shown = ShownCounts(view, locale);
      ASSERT_EQ(shown.size(), 4u);
      const auto expected = std::vector<long long>{
          static_cast<long long>(exact.amount), static_cast<long long>(exact.tax),
          static_cast<long long>(exact.shipping), static_cast<long long>(exact.total)};
      ASSERT_EQ(shown, expected) << locale << ", order " << order << ": " << view.captions[0]
                                 << ", " << view.captions[1] << ", " << view.captions[2] << ", "
                                 << view.captions[3];
    }
  }
}

TEST_F(OrderCommandsTest, PlainSignaturesUseTheUserLocale) {
  const auto unitedStates = testing_support::ScopedEnvironment::UnitedStates();
  Item("", "1", "1", "1,000");
  mnuEditNext(view, ledger);  // refused in en_US
  ASSERT_EQ(view.messages.size(), 1u);
  Item("", "1", "1", "1000");
  mnuEditNext(view, ledger);
  mnuFileSummary(view, ledger);
  EXPECT_EQ(view.Caption(SummaryLabel::AmountDue), "$1,000.00");
}

}  // namespace
}  // namespace order
