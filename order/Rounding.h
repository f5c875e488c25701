#pragma once

namespace order {

/// Where an exact half goes when a quotient is rounded to the nearest integer.
enum class Tie {
  ToEven,        ///< how amounts are kept: no drift when many halves are summed
  AwayFromZero,  ///< how invoices show them
};

/// n ÷ d rounded to the nearest integer, an exact half going as `tie` says. d > 0. The one
/// rounding of the order rules: every amount, quantity and figure is rounded through it.
__int128 DivideRounded(__int128 n, __int128 d, Tie tie);

}  // namespace order
