#include "order/Rounding.h"

namespace order {

__int128 DivideHalfEven(__int128 n, std::int64_t d) {
  __int128 quotient = n / d;  // truncates toward zero
  const __int128 remainder = n % d;
  const __int128 twice = (remainder < 0 ? -remainder : remainder) * 2;
  const int direction = n < 0 ? -1 : 1;
  if (twice > d || (twice == d && quotient % 2 != 0)) {
    quotient += direction;
  }
  return quotient;
}

__int128 DivideHalfAwayFromZero(__int128 n, std::int64_t d) {
  __int128 quotient = n / d;  // truncates toward zero
  const __int128 remainder = n % d;
  if ((remainder < 0 ? -remainder : remainder) * 2 >= d) quotient += n < 0 ? -1 : 1;
  return quotient;
}

}  // namespace order
