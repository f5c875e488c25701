/*
 * Reads the longest number at the start of normalised ASCII in one left-to-right pass, through a
 * cursor shared by small helpers that peek, skip blanks and collect digits. The result records
 * digit counts and positions, not a value, so callers scale or round it themselves.
 */
#include "order/NumberGrammar.h"

namespace order {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int DigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // 99 is above every base, so a DigitValue(c) < base test fails for any non-digit.
  return 99;
}

std::optional<ParsedNumber> ParseNumber(std::string_view s) {
  ParsedNumber n;
  std::size_t at = 0;
  const auto peek = [&](std::size_t ahead = 0) {
    // Past the end it yields '\0', which is no digit or symbol, so every loop stops there.
    return at + ahead < s.size() ? s[at + ahead] : '\0';
  };
  const auto skipBlanks = [&] {
    while (peek() == NumberAscii::kBlank || peek() == NumberAscii::kGroupingBlank) ++at;
  };
  const auto takeDigits = [&](int base) {
    const std::size_t from = at;
    while (DigitValue(peek()) < base) ++at;
    n.digits.append(s.substr(from, at - from));
    return at - from;
  };
  skipBlanks();
  bool sign = false;
  bool currency = false;
  while ((!sign && (peek() == '-' || peek() == '+')) ||
         (!currency && peek() == NumberAscii::kCurrency)) {
    if (peek() == NumberAscii::kCurrency) {
      currency = true;
      ++at;
      skipBlanks();
    } else {
      sign = true;
      n.negative = s[at++] == '-';
    }
  }
  n.begin = at;
  // | 0x20 lower-cases the letter; "&H1F" gives base 16 with digits "1F".
  const int radix = (peek(1) | 0x20) == 'h' ? 16 : (peek(1) | 0x20) == 'o' ? 8 : 0;
  if (!sign && !currency && peek() == '&' && radix != 0 && DigitValue(peek(2)) < radix) {
    at += 2;
    n.base = radix;
    takeDigits(radix);
  } else {
    const std::size_t firstGroup = n.integerDigits = takeDigits(10);
    while (firstGroup > 0 &&
           (peek() == NumberAscii::kGroup || peek() == NumberAscii::kGroupingBlank) &&
           IsDigit(peek(1))) {
      ++at;
      const std::size_t group = takeDigits(10);
      n.integerDigits += group;
      // "12,345,678" keeps the flag; "1234,567" or "1,23" clears it.
      n.groupsOfThree = n.groupsOfThree && firstGroup <= 3 && group == 3;
    }
    if (peek() == NumberAscii::kPoint) ++at, n.fractionDigits = takeDigits(10);
    // Without digits, a lone "." or "$" is no number.
    if (n.digits.empty()) return {};
    const bool exponentSign = peek(1) == '-' || peek(1) == '+';
    // An 'e' with no digit after it stays unread: "5e" ends after the 5.
    if ((peek() == 'e' || peek() == 'E') && IsDigit(peek(exponentSign ? 2 : 1))) {
      const bool negative = peek(1) == '-';
      long long exponent = 0;
      for (at += exponentSign ? 2 : 1; IsDigit(peek()); ++at) {
        // Digits past a billion are read but no longer added, so long long holds the value.
        if (exponent < 1'000'000'000) exponent = exponent * 10 + (peek() - '0');
      }
      n.exponent = negative ? -exponent : exponent;
    }
  }
  n.end = at;
  skipBlanks();
  if (n.base == 10 && !currency && peek() == NumberAscii::kCurrency) ++at, skipBlanks();
  n.length = at;
  return n;
}

}  // namespace order
