#include <gtest/gtest.h>

#include <cstdint>

#include "order/LocaleServices.h"
#include "order/OrderLedger.h"
#include "order/Overflow.h"

namespace order {
namespace {

/// An amount from its count of ten-thousandths, written out: 24.1 is Count(241000).
constexpr Currency Count(std::int64_t tenThousandths) {
  return Currency::FromCount(tenThousandths);
}

TEST(OrderLedgerTest, ItemsAddUpToASummaryThatChangesNothingAndResetEmptiesThem) {
  OrderLedger ledger;
  ledger.AddItem(3, Count(10'000), Count(50'000));
  ledger.AddItem(-1, Count(10'000), Count(50'000));  // a returned item lowers both
  EXPECT_EQ(ledger.Totals().mcurAmountDue, Count(100'000));
  EXPECT_EQ(ledger.Totals().mcurTotalWeight, Count(20'000));
  const OrderSummary expected{Count(100'000), Count(8'000), Count(15'000), Count(123'000)};
  EXPECT_EQ(ledger.ComputeSummary("ca"), expected);
  EXPECT_EQ(ledger.ComputeSummary("ca"), expected);  // asked again, the same
  EXPECT_EQ(ledger.Totals().mcurAmountDue, Count(100'000));
  ledger.ResetOrder();
  EXPECT_EQ(ledger.Totals().mcurAmountDue, Currency());
  EXPECT_EQ(ledger.Totals().mcurTotalWeight, Currency());
  EXPECT_EQ(ledger.ComputeSummary("CA").totalDue, Currency());
}

TEST(OrderLedgerTest, TaxOnlyForExactlyCaliforniaAfterUpperCasing) {
  const LocaleServices us("en_US");
  const Currency amount = Count(123'456);
  EXPECT_EQ(SalesTaxFor("CA", amount, us).Count(), 9876);
  EXPECT_EQ(SalesTaxFor("cA", amount, us).Count(), 9876);
  for (const char* state : {"NY", "CA ", " CA", "Calif", "", "C A", "ÇA"}) {
    EXPECT_EQ(SalesTaxFor(state, amount, us), Currency()) << state;
  }
  EXPECT_EQ(SalesTaxFor("ca", Count(-1'000'000), us), Count(-80'000));
}

TEST(OrderLedgerTest, ShippingTiersHaveExactBoundaries) {
  struct Row {
    std::int64_t weight;  // ten-thousandths
    std::int64_t charge;
  };
  for (const Row& r : {Row{0, 0}, Row{-40'000, -10'000}, Row{1, 10'000}, Row{40'000, 20'000},
                       Row{99'999, 35'000}, Row{100'000, 55'000}, Row{1'000'000, 280'000},
                       Row{1'000'001, 300'000}, Row{2'000'000, 550'000}}) {
    EXPECT_EQ(ShippingCharge(Count(r.weight)), Count(r.charge)) << r.weight;
  }
}

TEST(OrderLedgerTest, AddItemIsAllOrNothing) {
  const Currency huge = Currency::FromCount(INT64_MAX / 2);
  OrderLedger ledger;
  ledger.AddItem(1, Count(10'000), huge);
  ledger.AddItem(1, Count(10'000), huge);  // amount is now just below the top
  const OrderTotals before = ledger.Totals();
  // The amount would overflow at the sum, and the weight at the product: neither total moves.
  EXPECT_THROW(ledger.AddItem(1, Count(10'000), Count(10'000)), Overflow);
  EXPECT_THROW(ledger.AddItem(2, huge, Count(0)), Overflow);
  EXPECT_EQ(ledger.Totals().mcurAmountDue, before.mcurAmountDue);
  EXPECT_EQ(ledger.Totals().mcurTotalWeight, before.mcurTotalWeight);

  // Here only the weight total would overflow, after the amount total was already formed.
  OrderLedger heavy;
  heavy.AddItem(1, Currency::FromCount(INT64_MAX), Count(10'000));
  EXPECT_THROW(heavy.AddItem(1, Currency::FromCount(1), Count(50'000)), Overflow);
  EXPECT_EQ(heavy.Totals().mcurAmountDue, Count(10'000));
  EXPECT_EQ(heavy.Totals().mcurTotalWeight.Count(), INT64_MAX);
}

TEST(OrderLedgerTest, SummaryOverflowChangesNothing) {
  OrderLedger ledger;
  ledger.AddItem(1, Currency::FromCount(INT64_MAX), Currency::FromCount(INT64_MAX));
  EXPECT_THROW(ledger.ComputeSummary("CA"), Overflow);  // amount + tax
  EXPECT_THROW(ledger.ComputeSummary("NY"), Overflow);  // base + weight × rate
  EXPECT_EQ(ledger.Totals().mcurAmountDue.Count(), INT64_MAX);
}

TEST(OrderLedgerTest, TheSummaryShownStopsOnlyForAFigureItShows) {
  OrderLedger ledger;
  // 922,337,203,685,476.5804 and a weight of 0.0016: the four-decimal total, ...477.5808, is
  // beyond the range; the figures shown to the cent, ...476.58 + 1.00, are not.
  ledger.AddItem(1, Count(16), Count(INT64_MAX - 10'003));
  EXPECT_THROW(ledger.ComputeSummary("NY"), Overflow);
  EXPECT_EQ(ledger.ShownSummary("NY", LocaleServices("en_US")).totalDue.Count(), INT64_MAX - 7);
  // In yen the total shown, 922,337,203,685,478, is beyond it.
  EXPECT_THROW(ledger.ShownSummary("NY", LocaleServices("ja_JP")), Overflow);

  // 900 trillion taxed and a weight of minus 900 trillion: amount and tax together, 972
  // trillion, are beyond the range but shown nowhere; the total, 900 + 72 - 225, is shown.
  OrderLedger returned;
  returned.AddItem(1, Count(-9'000'000'000'000'000'000), Count(9'000'000'000'000'000'000));
  EXPECT_EQ(returned.ShownSummary("CA", LocaleServices("en_US")).totalDue.Count(),
            7'470'000'000'000'000'000);
}

}  // namespace
}  // namespace order
