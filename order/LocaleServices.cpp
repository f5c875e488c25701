#include "order/LocaleServices.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/numsys.h>
#include <unicode/ucurr.h>
#include <unicode/unistr.h>
#include <unicode/utypes.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

#include "order/LocaleEnvironment.h"
#include "order/Rounding.h"

namespace order {
namespace {

constexpr const char* kFallbackLocale = "en_US";

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

icu::Locale MakeLocale(std::string_view name) {
  icu::Locale locale = icu::Locale::createCanonical(IcuLocaleName(name).c_str());
  return locale.isBogus() ? icu::Locale(kFallbackLocale) : locale;
}

/// A symbol as written, without the invisible marks that set its direction (LRM, RLM, ALM):
/// a person types what they see.
std::string WithoutDirectionMarks(const icu::UnicodeString& symbol) {
  std::string visible = Utf8(symbol);
  for (const std::string_view mark : kDirectionMarks) {
    for (std::size_t at = visible.find(mark); at != std::string::npos;
         at = visible.find(mark, at)) {
      visible.erase(at, mark.size());
    }
  }
  return visible;
}

std::unique_ptr<icu::NumberingSystem> NumberingSystemNamed(const char* name) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberingSystem> system(
      icu::NumberingSystem::createInstanceByName(name, status));
  if (U_FAILURE(status) || !system) throw std::runtime_error("ICU has no Latin digits");
  return system;
}

/// The separators used with the digits 0-9, which the leading-number rule reads, and the
/// locale's own digits and separators as it writes numbers by default.
NumberSymbols SymbolsFor(const icu::Locale& locale) {
  using Symbol = icu::DecimalFormatSymbols::ENumberFormatSymbol;
  UErrorCode status = U_ZERO_ERROR;
  const icu::DecimalFormatSymbols latin(locale, *NumberingSystemNamed("latn"), status);
  std::unique_ptr<icu::NumberingSystem> ownSystem(
      icu::NumberingSystem::createInstance(locale, status));
  if (U_FAILURE(status) || !ownSystem) {
    throw std::runtime_error(std::string("no number symbols for the locale ") + locale.getName() +
                             ": " + u_errorName(status));
  }
  const icu::DecimalFormatSymbols own(locale, *ownSystem, status);
  if (U_FAILURE(status)) {
    throw std::runtime_error(std::string("no number symbols for the locale ") + locale.getName() +
                             ": " + u_errorName(status));
  }
  NumberSymbols result;
  result.decimal = Utf8(latin.getSymbol(Symbol::kDecimalSeparatorSymbol));
  result.grouping = {Utf8(latin.getSymbol(Symbol::kGroupingSeparatorSymbol))};
  result.currency = Utf8(latin.getSymbol(Symbol::kCurrencySymbol));
  result.ownDecimal = Utf8(own.getSymbol(Symbol::kDecimalSeparatorSymbol));
  if (!ownSystem->isAlgorithmic() && Utf8(own.getSymbol(Symbol::kZeroDigitSymbol)) != "0") {
    for (const Symbol digit :
         {Symbol::kZeroDigitSymbol, Symbol::kOneDigitSymbol, Symbol::kTwoDigitSymbol,
          Symbol::kThreeDigitSymbol, Symbol::kFourDigitSymbol, Symbol::kFiveDigitSymbol,
          Symbol::kSixDigitSymbol, Symbol::kSevenDigitSymbol, Symbol::kEightDigitSymbol,
          Symbol::kNineDigitSymbol}) {
      result.ownDigits.push_back(Utf8(own.getSymbol(digit)));
    }
  }
  for (const icu::DecimalFormatSymbols* symbols : {&latin, &own}) {
    const std::string minus = WithoutDirectionMarks(symbols->getSymbol(Symbol::kMinusSignSymbol));
    if (minus != "-" &&
        std::find(result.minus.begin(), result.minus.end(), minus) == result.minus.end()) {
      result.minus.push_back(minus);
    }
  }
  return result;
}

/// The locale's own currency; a locale that names no region gets its likely one.
bool CurrencyCodeFor(const icu::Locale& locale, std::array<char16_t, 4>& code) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale likely(locale);
  likely.addLikelySubtags(status);
  status = U_ZERO_ERROR;
  const int32_t length = ucurr_forLocale(likely.getName(), code.data(),
                                         static_cast<std::int32_t>(code.size()), &status);
  return U_SUCCESS(status) && length == 3;
}

/// How amounts are shown: the formatter, and the currency's own number of decimals, which
/// it rounds to.
struct CurrencyFormat {
  icu::number::LocalizedNumberFormatter formatter;
  int decimals = 2;
};

CurrencyFormat CurrencyFormatFor(const icu::Locale& requested) {
  icu::Locale locale(requested);
  std::array<char16_t, 4> code{};
  if (!CurrencyCodeFor(locale, code)) {
    locale = icu::Locale(kFallbackLocale);
    CurrencyCodeFor(locale, code);
  }
  UErrorCode status = U_ZERO_ERROR;
  icu::CurrencyUnit unit(code.data(), status);
  const int32_t decimals =
      ucurr_getDefaultFractionDigitsForUsage(code.data(), UCURR_USAGE_STANDARD, &status);
  if (U_FAILURE(status)) throw std::runtime_error("no currency data for the locale");
  // The amount is rounded before ICU sees it, to exactly these decimals, so ICU writes them
  // and rounds nothing. No currency in use rounds to a step other than a decimal.
  const int kept = std::clamp(decimals, 0, 4);
  return {icu::number::NumberFormatter::withLocale(locale)
              .unit(unit)
              .precision(icu::number::Precision::fixedFraction(kept))
              .sign(UNUM_SIGN_NEGATIVE),  // an amount that rounds to zero shows no minus
          kept};
}

/// A count of minor units written as decimal digits: sign, units, '.', `decimals` decimals.
std::string DecimalDigits(__int128 units, int decimals) {
  // Under 2^64 in magnitude: no more than the count it was rounded from.
  const auto magnitude = static_cast<std::uint64_t>(units < 0 ? -units : units);
  std::string digits = std::to_string(magnitude);
  const auto width = static_cast<std::size_t>(decimals) + 1;
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  if (decimals > 0) digits.insert(digits.size() - width + 1, 1, '.');
  if (units < 0) digits.insert(0, 1, '-');
  return digits;
}

}  // namespace

struct LocaleServices::Impl {
  Impl(std::string_view numeric, std::string_view monetary, std::string_view ctype)
      : symbols(SymbolsFor(MakeLocale(numeric))),
        currency(CurrencyFormatFor(MakeLocale(monetary))),
        upperCaseLocale(MakeLocale(ctype)) {}

  NumberSymbols symbols;
  CurrencyFormat currency;
  icu::Locale upperCaseLocale;
};

LocaleServices::LocaleServices(std::string_view numeric, std::string_view monetary,
                               std::string_view ctype)
    : impl_(std::make_unique<const Impl>(numeric, monetary, ctype)) {}

LocaleServices::LocaleServices(std::string_view locale) : LocaleServices(locale, locale, locale) {}

LocaleServices::~LocaleServices() = default;
LocaleServices::LocaleServices(LocaleServices&&) noexcept = default;
LocaleServices& LocaleServices::operator=(LocaleServices&&) noexcept = default;

const LocaleServices& LocaleServices::ForEnvironment() {
  const EnvironmentLookup lookup = [](const char* name) { return std::getenv(name); };
  const std::string numeric = LocaleNameFromEnvironment(LocaleCategory::Numeric, lookup);
  const std::string monetary = LocaleNameFromEnvironment(LocaleCategory::Monetary, lookup);
  const std::string ctype = LocaleNameFromEnvironment(LocaleCategory::CType, lookup);
  const std::string key = numeric + '\n' + monetary + '\n' + ctype;

  // A memo, not a setting: each entry is immutable and depends only on its key, so the
  // environment stays the one source of truth.
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<const LocaleServices>, std::less<>> built;
  const std::lock_guard lock(mutex);
  auto found = built.find(key);
  if (found == built.end()) {
    found =
        built.emplace(key, std::make_unique<const LocaleServices>(numeric, monetary, ctype)).first;
  }
  return *found->second;
}

const NumberSymbols& LocaleServices::Symbols() const { return impl_->symbols; }

int LocaleServices::CurrencyDecimals() const { return impl_->currency.decimals; }

std::string LocaleServices::FormatCurrency(Currency value) const {
  std::int64_t step = 1;  // counts in a minor unit
  for (int i = impl_->currency.decimals; i < 4; ++i) step *= 10;
  const __int128 units = DivideRounded(value.Count(), step, Tie::AwayFromZero);
  const std::string digits = DecimalDigits(units, impl_->currency.decimals);
  UErrorCode status = U_ZERO_ERROR;
  const icu::number::FormattedNumber formatted =
      impl_->currency.formatter.formatDecimal(icu::StringPiece(digits), status);
  std::string out;
  formatted.toTempString(status).toUTF8String(out);
  if (U_FAILURE(status)) throw std::runtime_error("currency formatting failed");
  return out;
}

std::string LocaleServices::UpperCase(std::string_view text) const {
  if (text.size() > INT32_MAX) throw std::length_error("text too long to upper-case");
  icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
  return Utf8(unicode.toUpper(impl_->upperCaseLocale));
}

std::string FormatCurrency(Currency value) {
  return LocaleServices::ForEnvironment().FormatCurrency(value);
}

}  // namespace order
