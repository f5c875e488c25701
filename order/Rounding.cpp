/*
 * Rounds n ÷ d by comparing twice the remainder's size with d: more steps away from zero, and
 * exactly d is a half settled by tie.
 */
#include "order/Rounding.h"

namespace order {

__int128 DivideRounded(__int128 n, __int128 d, Tie tie) {
  const __int128 quotient = n / d;  // truncates toward zero
  const __int128 remainder = n % d;
  const __int128 twice = (remainder < 0 ? -remainder : remainder) * 2;
  const bool half = twice == d;
  const bool up = twice > d || (half && (tie == Tie::AwayFromZero || quotient % 2 != 0));
  if (!up) return quotient;
  return n < 0 ? quotient - 1 : quotient + 1;
}

}  // namespace order
