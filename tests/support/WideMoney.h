#pragma once

#include <cstdint>
#include <limits>

#include "order/Currency.h"

/// Money worked in 128-bit integers, where nothing overflows: the independent model that
/// tests and fuzz targets hold Currency's results against.
namespace order::testing {

using Wide = __int128;

/// Whether a wide count fits Currency's 64-bit count.
inline bool FitsCount(Wide count) {
  return count >= std::numeric_limits<std::int64_t>::min() &&
         count <= std::numeric_limits<std::int64_t>::max();
}

/// a × b ÷ 10,000 to the nearest count, halves to even. Worked from the floor, where
/// Currency works from truncation, so the two cannot share a mistake.
inline Wide RoundedProduct(Wide a, Wide b) {
  const Wide product = a * b;
  Wide floor = product / Currency::kScale;
  if (floor * Currency::kScale > product) --floor;
  const Wide rest = product - floor * Currency::kScale;  // 0 ≤ rest < 10,000
  const Wide half = Currency::kScale / 2;
  if (rest > half || (rest == half && floor % 2 != 0)) ++floor;
  return floor;
}

/// An exact value, numerator ÷ denominator, the denominator above 0: what an amount, a tax
/// or a shipping charge is before anything rounds it. Not reduced: an order's fractions stay
/// far inside 128 bits.
struct Fraction {
  Wide numerator = 0;
  Wide denominator = 1;
};

inline Fraction operator+(Fraction a, Fraction b) {
  return {a.numerator * b.denominator + b.numerator * a.denominator, a.denominator * b.denominator};
}

inline Fraction operator*(Fraction a, Fraction b) {
  return {a.numerator * b.numerator, a.denominator * b.denominator};
}

/// The value rounded once to `decimals` places, an exact half away from zero, as a count of
/// ten-thousandths: |x| + 1/2 of a place, floored, as by hand, so that it shares nothing with
/// the code's rounding.
inline Wide RoundedOnce(Fraction x, int decimals) {
  Wide places = 1;
  for (int i = 0; i < decimals; ++i) places *= 10;
  const Wide magnitude = x.numerator < 0 ? -x.numerator : x.numerator;
  const Wide rounded = (2 * magnitude * places + x.denominator) / (2 * x.denominator);
  const Wide count = rounded * (Currency::kScale / places);
  return x.numerator < 0 ? -count : count;
}

/// The four figures an invoice shows for an order's totals (counts of ten-thousandths) in a
/// currency of `decimals` places: each its exact value rounded once, the total their sum.
struct ShownFigures {
  Wide amount, tax, shipping, total;
};

inline ShownFigures ExactFigures(Wide amountCount, Wide weightCount, bool taxed, int decimals) {
  const Fraction amount{amountCount, Currency::kScale};
  const Fraction weight{weightCount, Currency::kScale};
  const Wide base = weightCount <= 0                              ? 0
                    : weightCount < Wide{10} * Currency::kScale   ? 1
                    : weightCount <= Wide{100} * Currency::kScale ? 3
                                                                  : 5;
  const Wide tax = taxed ? RoundedOnce(amount * Fraction{8, 100}, decimals) : 0;
  const Wide shipping = RoundedOnce(Fraction{base} + weight * Fraction{1, 4}, decimals);
  const Wide shown = RoundedOnce(amount, decimals);
  return {shown, tax, shipping, shown + tax + shipping};
}

}  // namespace order::testing
