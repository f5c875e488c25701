#include <gtest/gtest.h>
#include <unicode/curramt.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/parsepos.h>
#include <unicode/unistr.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "FakeOrderFormView.h"
#include "ScopedEnvironment.h"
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

TEST_F(OrderCommandsTest, TheFiguresShownAddUpInTheCurrencysOwnDecimals) {
  // Yen has no decimals, the dollar two, the Bahraini dinar three (in Arabic digits): in
  // ten-thousandths, the figures are whole multiples of `unit`, and not all of ten units.
  for (const auto& [locale, unit] :
       {std::pair{"en_US", 100LL}, {"ja_JP", 10'000LL}, {"ar_BH", 10LL}}) {
    const LocaleServices services(locale);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> quantity(1, 9);
    std::uniform_int_distribution<int> cents(1, 99'999);
    std::uniform_int_distribution<int> tenths(1, 300);
    bool finest = false;
    for (int order = 0; order < 200; ++order) {
      mnuEditNextOrder(view, ledger);
      view[OrderField::State] = order % 2 == 0 ? "CA" : "NY";
      for (int item = order % 3; item >= 0; --item) {
        Item("", std::to_string(quantity(random)), std::to_string(tenths(random) / 10) + ".5",
             std::to_string(cents(random) / 100.0 + 0.005));
        mnuEditNext(view, ledger, services);
        ASSERT_TRUE(view.messages.empty()) << locale;
      }
      mnuFileSummary(view, ledger, services);
      const std::vector<long long> shown = ShownCounts(view, locale);
      ASSERT_EQ(shown.size(), 4u);
      EXPECT_EQ(shown[0] + shown[1] + shown[2], shown[3])
          << locale << ": " << view.captions[0] << " + " << view.captions[1] << " + "
          << view.captions[2] << " shown, total " << view.captions[3];
      for (const long long count : shown) {
        EXPECT_EQ(count % unit, 0) << locale << ": " << count;
        finest = finest || count % (10 * unit) != 0;
      }
    }
    EXPECT_TRUE(finest) << locale << " is shown in fewer decimals than its currency has";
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
