#pragma once

#include <cstdint>

namespace order {

/// n ÷ d rounded to the nearest integer, an exact half going to the even one. d > 0.
__int128 DivideHalfEven(__int128 n, std::int64_t d);

/// n ÷ d rounded to the nearest integer, an exact half going away from zero: how amounts
/// are rounded for display. d > 0.
__int128 DivideHalfAwayFromZero(__int128 n, std::int64_t d);

}  // namespace order
