#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "WideMoney.h"
#include "order/Currency.h"
#include "order/Overflow.h"

// Currency's three operations against plain 128-bit integer arithmetic, on the counts where
// fixed-point code goes wrong: both ends of the range, zero and one either side, products
// that land on exact halves, the last result that fits and the first that does not, and
// random counts of every size; and amounts made from a double.
namespace order {
namespace {

using testing::Wide;
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

std::optional<std::int64_t> InRange(Wide value) {
  if (!testing::FitsCount(value)) return std::nullopt;
  return static_cast<std::int64_t>(value);
}

/// The count an operation gives, or nothing where it raises Overflow.
template <typename Operation>
std::optional<std::int64_t> Checked(Operation operation) {
  try {
    return operation().Count();
  } catch (const Overflow&) {
    return std::nullopt;
  }
}
std::optional<std::int64_t> Sum(std::int64_t a, std::int64_t b) {
  return Checked([=] { return Currency::FromCount(a) + Currency::FromCount(b); });
}
std::optional<std::int64_t> Scaled(std::int16_t n, std::int64_t c) {
  return Checked([=] { return n * Currency::FromCount(c); });
}
std::optional<std::int64_t> Product(std::int64_t a, std::int64_t b) {
  return Checked([=] { return Currency::FromCount(a) * Currency::FromCount(b); });
}

std::vector<std::int64_t> EdgeCounts() {
  return {kMin,       kMin + 1,    kMin / 2,     -10001,       -10000,
          -9999,      -5000,       -2,           -1,           0,
          1,          2,           5000,         9999,         10000,
          10001,      kMax / 2,    kMax / 2 + 1, kMax - 1,     kMax,
          3037000499, -3037000499, 303700049997, -303700049997};
}

/// The edge counts, then `how_many` random ones of every magnitude, from a few bits to all
/// 64, of either sign.
std::vector<std::int64_t> Counts(std::size_t how_many) {
  std::mt19937_64 random(8122026);
  std::vector<std::int64_t> counts = EdgeCounts();
  while (counts.size() < EdgeCounts().size() + how_many) {
    const unsigned bits = 1 + random() % 64;
    const std::uint64_t mask = bits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1;
    const auto magnitude = static_cast<std::int64_t>(random() & mask);
    // All 64 bits carry their own sign; fewer are given one, and never overflow negated.
    counts.push_back(bits < 64 && random() % 2 != 0 ? -magnitude : magnitude);
  }
  return counts;
}

TEST(CurrencyTest, FromDoubleRoundsToNearestCountTiesToEven) {
  struct Row {
    double in;
    std::int64_t count;
  };
  // The double's own value is rounded, not a product taken in double: the double nearest
  // 0.00005 is a little above half a count, the one nearest 0.00015 a little below 1.5.
  // 1/32 and 3/32 are exact, and exact halves: 312.5 and 937.5 counts.
  for (const Row& r :
       {Row{1.23456, 12346}, Row{12.5, 125000}, Row{-1.23456, -12346}, Row{0.00005, 1},
        Row{0.00015, 1}, Row{-0.00015, -1}, Row{0.0, 0}, Row{0.5 / 10000 * 0.999, 0},
        Row{0x1p-200, 0}, Row{0.03125, 312}, Row{-0.03125, -312}, Row{0.09375, 938},
        Row{922337203685477.0, 9223372036854770000},
        Row{-922337203685477.5, -9223372036854775000}}) {
    EXPECT_EQ(Currency::FromDouble(r.in).Count(), r.count) << r.in;
  }
}

TEST(CurrencyTest, FromDoubleRaisesOverflowOutsideTheRange) {
  for (const double d :
       {1e15, -1e15, 922337203685477.6, std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_THROW(Currency::FromDouble(d), Overflow) << d;
  }
  // The double nearest -922,337,203,685,477.5808 is .625, below the lowest amount.
  EXPECT_THROW(Currency::FromDouble(-922337203685477.5808), Overflow);
}

// The compiler's overflow builtins do the sums and products by a quantity; what can still go
// wrong is the range they are held to. The edge counts' sums and products reach both ends of
// it, and pass them, by a count or two.
TEST(CurrencyTest, SumMatchesWideArithmeticOrRaisesOverflow) {
  const std::vector<std::int64_t> counts = EdgeCounts();
  for (const std::int64_t a : counts) {
    for (const std::int64_t b : counts) {
      ASSERT_EQ(Sum(a, b), InRange(Wide{a} + b)) << a << " + " << b;
    }
  }
}

TEST(CurrencyTest, QuantityTimesAmountMatchesWideArithmeticOrRaisesOverflow) {
  const std::vector<std::int16_t> quantities{-32768, -32767, -3, -2, -1, 0, 1, 2, 3, 32766, 32767};
  const std::vector<std::int64_t> counts = EdgeCounts();
  for (const std::int16_t n : quantities) {
    for (const std::int64_t c : counts) {
      ASSERT_EQ(Scaled(n, c), InRange(Wide{n} * c)) << n << " × " << c;
    }
  }
}

TEST(CurrencyTest, AmountTimesAmountMatchesWideArithmeticOrRaisesOverflow) {
  const std::vector<std::int64_t> counts = Counts(400);
  for (const std::int64_t a : counts) {
    for (const std::int64_t b : counts) {
      ASSERT_EQ(Product(a, b), InRange(testing::RoundedProduct(a, b))) << a << " × " << b;
    }
  }
}

TEST(CurrencyTest, ExactHalvesGoToTheEvenCount) {
  // The rule the oracle above holds products to, pinned: 5000 × b ÷ 10,000 is a half for odd
  // b. The edge counts already cross such halves at both ends of the range.
  for (const auto& [b, count] : {std::pair<std::int64_t, std::int64_t>{1, 0},
                                 {3, 2},
                                 {-1, 0},
                                 {-3, -2},
                                 {kMax, 4611686018427387904}}) {
    EXPECT_EQ(Product(5000, b), count) << b;
  }
}

TEST(CurrencyTest, AmountTimesAmountOverflowsExactlyWhereTheRoundedResultLeavesTheRange) {
  for (const std::int64_t a : {std::int64_t{10000}, std::int64_t{10001}, std::int64_t{12345678},
                               std::int64_t{3} * 10000 + 3, kMax / 10000, kMax}) {
    // The largest b whose rounded product still fits, found by bisection on the oracle.
    std::int64_t fits = 0;
    std::int64_t overflows = kMax;
    if (InRange(testing::RoundedProduct(a, overflows))) continue;
    while (overflows - fits > 1) {
      const std::int64_t middle = fits + (overflows - fits) / 2;
      (InRange(testing::RoundedProduct(a, middle)) ? fits : overflows) = middle;
    }
    EXPECT_EQ(Product(a, fits), InRange(testing::RoundedProduct(a, fits))) << a;
    EXPECT_NE(Product(a, fits), std::nullopt) << a;
    EXPECT_EQ(Product(a, overflows), std::nullopt) << a;
    EXPECT_EQ(Product(-a, fits), InRange(testing::RoundedProduct(-a, fits))) << a;
    EXPECT_EQ(Product(-a, overflows + 1), std::nullopt) << a;
  }
}

}  // namespace
}  // namespace order
