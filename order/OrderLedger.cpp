#include "order/OrderLedger.h"

#include "order/LocaleServices.h"
#include "order/Overflow.h"
#include "order/Rounding.h"

namespace order {
namespace {

constexpr Currency kTaxRate = Currency::FromCount(800);        // 0.08
constexpr Currency kShippingRate = Currency::FromCount(2500);  // 0.25 per unit of weight

bool IsTaxed(std::string_view stateText, const LocaleServices& locale) {
  return locale.UpperCase(stateText) == "CA";
}

Currency ShippingBase(Currency totalWeight) {
  // Compared as exact counts, so 10 and 100 fall in the middle tier and 100.0001 above it.
  const Currency ten = Currency::FromInteger(10);
  const Currency hundred = Currency::FromInteger(100);
  if (totalWeight > Currency() && totalWeight < ten) return Currency::FromInteger(1);
  if (totalWeight >= ten && totalWeight <= hundred) return Currency::FromInteger(3);
  if (totalWeight > hundred) return Currency::FromInteger(5);
  return {};
}

// Values exactly, in units of 10^-8: a count × a count, or a count × 10,000. Under 2^127.
__int128 Exactly(Currency value) { return static_cast<__int128>(value.Count()) * Currency::kScale; }

__int128 ExactProduct(Currency a, Currency b) {
  return static_cast<__int128>(a.Count()) * b.Count();
}

/// The exact value rounded once to the currency's decimals, an exact half away from zero,
/// as a count. Throws Overflow.
Currency Shown(__int128 exact, int decimals) {
  std::int64_t step = 1;  // counts in a minor unit
  for (int i = decimals; i < 4; ++i) step *= 10;
  const __int128 count =
      DivideRounded(exact, static_cast<__int128>(Currency::kScale) * step, Tie::AwayFromZero) *
      step;
  if (count < INT64_MIN || count > INT64_MAX) throw Overflow("amount out of range");
  return Currency::FromCount(static_cast<std::int64_t>(count));
}

}  // namespace

Currency SalesTaxFor(std::string_view stateText, Currency amount) {
  return SalesTaxFor(stateText, amount, LocaleServices::ForEnvironment());
}

Currency SalesTaxFor(std::string_view stateText, Currency amount, const LocaleServices& locale) {
  return IsTaxed(stateText, locale) ? amount * kTaxRate : Currency();
}

Currency ShippingCharge(Currency totalWeight) {
  return ShippingBase(totalWeight) + totalWeight * kShippingRate;
}

void OrderLedger::AddItem(std::int16_t quantity, Currency weight, Currency price) {
  const Currency itemWeight = quantity * weight;
  const Currency itemAmount = quantity * price;
  // Both new totals are formed before either is stored, so an Overflow changes nothing.
  const OrderTotals next{totals_.mcurAmountDue + itemAmount, totals_.mcurTotalWeight + itemWeight};
  totals_ = next;
}

void OrderLedger::ResetOrder() { totals_ = OrderTotals{}; }

OrderSummary OrderLedger::ComputeSummary(std::string_view stateText) const {
  return ComputeSummary(stateText, LocaleServices::ForEnvironment());
}

OrderSummary OrderLedger::ComputeSummary(std::string_view stateText,
                                         const LocaleServices& locale) const {
  const Currency tax = SalesTaxFor(stateText, totals_.mcurAmountDue, locale);
  const Currency subtotal = totals_.mcurAmountDue + tax;
  const Currency shipping = ShippingCharge(totals_.mcurTotalWeight);
  return {totals_.mcurAmountDue, tax, shipping, subtotal + shipping};
}

OrderSummary OrderLedger::ShownSummary(std::string_view stateText,
                                       const LocaleServices& locale) const {
  const int decimals = locale.CurrencyDecimals();
  const Currency amount = totals_.mcurAmountDue;
  const Currency weight = totals_.mcurTotalWeight;
  const Currency amountShown = Shown(Exactly(amount), decimals);
  const Currency taxShown =
      IsTaxed(stateText, locale) ? Shown(ExactProduct(amount, kTaxRate), decimals) : Currency();
  const Currency shippingShown =
      Shown(Exactly(ShippingBase(weight)) + ExactProduct(weight, kShippingRate), decimals);
  // Added in 128 bits: amount and tax together are shown nowhere, so only the total may stop it.
  const __int128 total =
      static_cast<__int128>(amountShown.Count()) + taxShown.Count() + shippingShown.Count();
  if (total < INT64_MIN || total > INT64_MAX) throw Overflow("amount out of range");
  return {amountShown, taxShown, shippingShown,
          Currency::FromCount(static_cast<std::int64_t>(total))};
}

}  // namespace order
