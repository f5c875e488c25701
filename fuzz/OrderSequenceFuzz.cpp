#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "FakeOrderFormView.h"
#include "WideMoney.h"
#include "order/Currency.h"
#include "order/LocaleServices.h"
#include "order/OrderCommands.h"
#include "order/OrderLedger.h"
#include "order/Overflow.h"

// Random sessions at the order form: field edits and the three commands in any order. After
// every step the ledger and the form are checked against an independent model that keeps
// the accepted items' totals in 128-bit integers, where nothing can overflow, and takes the
// Summary's figures as exact fractions, each rounded once.
namespace {

using order::OrderField;
using order::SummaryLabel;
using order::testing::FitsCount;
using order::testing::RoundedProduct;
using order::testing::Wide;
using View = order::testing::FakeOrderFormView;

void Require(bool promise, const char* what) {
  if (!promise) {
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
  }
}

/// Upper-casing can make "CA" only from these four spellings.
bool IsCalifornia(std::string_view state) {
  return state == "CA" || state == "ca" || state == "Ca" || state == "cA";
}

/// Reads the session's bytes: an edit's text, a step's kind.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  [[nodiscard]] bool Empty() const { return pos_ >= size_; }
  std::uint8_t Next() { return Empty() ? 0 : data_[pos_++]; }
  std::string Text() {
    const std::size_t wanted = Next() % 24;
    const std::size_t length = std::min(wanted, size_ - std::min(pos_, size_));
    std::string text(reinterpret_cast<const char*>(data_ + pos_), length);
    pos_ += length;
    return text;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

/// A text typed into a field, with the value the model knows it stands for, in
/// ten-thousandths; none for a text that is no number (it starts with a letter).
struct Typed {
  std::string text;
  std::optional<Wide> count;
};

/// A few numbers worth typing, so short inputs still reach the ledger and its limits.
Typed Typical(std::uint8_t choice) {
  static const std::array<Typed, 14> kTexts{{{"1", 10'000},
                                             {"-3", -30'000},
                                             {"10", 100'000},
                                             {"100", 1'000'000},
                                             {"1e3", 10'000'000},
                                             {"&HFF", 2'550'000},
                                             {"32767", 327'670'000},
                                             {"-32768", -327'680'000},
                                             {"32768", 327'680'000},
                                             {"1e14", Wide{1'000'000'000'000'000'000}},
                                             {"9e14", Wide{9'000'000'000'000'000'000}},
                                             {"ca", std::nullopt},
                                             {"CA", std::nullopt},
                                             {"x1", std::nullopt}}};
  return kTexts[choice % kTexts.size()];
}

/// A number of up to four decimals, written as the locale writes it: the model's own
/// writing, so that it knows the value without the rules under test.
Typed Written(Bytes& bytes, char decimal) {
  const auto magnitude =
      static_cast<Wide>(bytes.Next() | (bytes.Next() << 8) | (bytes.Next() << 16));
  const int decimals = bytes.Next() % 5;
  const bool negative = bytes.Next() % 4 == 0;
  std::string digits = std::to_string(static_cast<long long>(magnitude));
  if (decimals > 0) {
    if (digits.size() <= static_cast<std::size_t>(decimals)) {
      digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    }
    digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, decimal);
  }
  Wide count = magnitude;
  for (int i = decimals; i < 4; ++i) count *= 10;
  return {(negative ? "-" : "") + digits, negative ? -count : count};
}

constexpr std::array<OrderField, 9> kFields{
    OrderField::Name,     OrderField::Street, OrderField::City,
    OrderField::State,    OrderField::Zip,    OrderField::Description,
    OrderField::Quantity, OrderField::Weight, OrderField::Price};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Dollars, euros written with a decimal comma, yen with no decimals, dinars with three.
  struct Place {
    order::LocaleServices locale;
    char decimal;
    int decimals;
  };
  static const std::array<Place, 4> kPlaces{{{order::LocaleServices("en_US"), '.', 2},
                                             {order::LocaleServices("de_DE"), ',', 2},
                                             {order::LocaleServices("ja_JP"), '.', 0},
                                             {order::LocaleServices("ar_BH"), '.', 3}}};
  Bytes bytes(data, size);
  const Place& place = kPlaces[bytes.Next() % kPlaces.size()];
  const order::LocaleServices& locale = place.locale;
  const char decimal = place.decimal;

  View view;
  order::OrderLedger ledger;
  Wide amount = 0;
  Wide weight = 0;
  std::array<std::optional<Wide>, kFields.size()> known{};

  for (int step = 0; step < 64 && !bytes.Empty(); ++step) {
    const std::uint8_t kind = bytes.Next();
    const View before = view;
    switch (kind % 8) {
      case 0:
      case 1:
      case 2: {  // an edit of one field: no number, a number, or one of the typical texts
        const std::size_t field = bytes.Next() % kFields.size();
        const Typed typed = kind % 8 == 0   ? Typed{"x" + bytes.Text(), std::nullopt}
                            : kind % 8 == 1 ? Written(bytes, decimal)
                                            : Typical(bytes.Next());
        view[kFields[field]] = typed.text;
        known[field] = typed.count;
        break;
      }
      case 3:
      case 4: {  // Next Item
        const bool acceptable = known[6] && known[7] && known[8];
        bool overflowed = false;
        try {
          order::mnuEditNext(view, ledger, locale);
        } catch (const order::Overflow&) {
          overflowed = true;
        }
        if (!acceptable) {
          Require(!overflowed && view.messages.size() == before.messages.size() + 1,
                  "a refused item is named in one message");
          Require(view.fields == before.fields, "a refused item changes no field");
          break;
        }
        const Wide quantity = RoundedProduct(*known[6], 1);  // to whole units, ties to even
        const Wide itemWeight = quantity * *known[7];
        const Wide itemAmount = quantity * *known[8];
        const bool fits = quantity >= INT16_MIN && quantity <= INT16_MAX && FitsCount(*known[7]) &&
                          FitsCount(*known[8]) && FitsCount(itemAmount) && FitsCount(itemWeight) &&
                          FitsCount(amount + itemAmount) && FitsCount(weight + itemWeight);
        Require(overflowed == !fits, "an item overflows exactly when a value leaves its range");
        if (overflowed) {
          Require(view.fields == before.fields && view.messages.size() == before.messages.size(),
                  "an item that overflows changes no field and shows nothing");
        } else {
          amount += itemAmount;
          weight += itemWeight;
          for (std::size_t i = 5; i < 9; ++i) {
            Require(view.fields[i].empty(), "item fields cleared");
            known[i].reset();
          }
          Require(view.focus == OrderField::Description, "the focus goes to Description");
        }
        break;
      }
      case 5:
      case 6: {  // Summary
        bool overflowed = false;
        try {
          order::mnuFileSummary(view, ledger, locale);
        } catch (const order::Overflow&) {
          overflowed = true;
        }
        // Each figure its exact value rounded once, the total the three as shown: what an
        // invoice shows. The four-decimal figures play no part, nor does their overflow.
        const order::testing::ShownFigures shown = order::testing::ExactFigures(
            amount, weight, IsCalifornia(view[OrderField::State]), place.decimals);
        const bool fits = FitsCount(shown.amount) && FitsCount(shown.tax) &&
                          FitsCount(shown.shipping) && FitsCount(shown.total);
        Require(overflowed == !fits,
                "Summary overflows exactly when a figure shown is out of range");
        if (overflowed) {
          Require(view.captions == before.captions, "an overflowing Summary writes no figure");
        } else {
          const auto format = [&](Wide count) {
            return locale.FormatCurrency(
                order::Currency::FromCount(static_cast<std::int64_t>(count)));
          };
          Require(view.Caption(SummaryLabel::AmountDue) == format(shown.amount), "amount due");
          Require(view.Caption(SummaryLabel::SalesTax) == format(shown.tax), "sales tax");
          Require(view.Caption(SummaryLabel::Shipping) == format(shown.shipping), "shipping");
          Require(view.Caption(SummaryLabel::FinalTotal) == format(shown.total), "total");
        }
        Require(view.fields == before.fields, "Summary changes no field");
        break;
      }
      default: {  // Next Order
        order::mnuEditNextOrder(view, ledger);
        amount = 0;
        weight = 0;
        known = {};
        for (const std::string& text : view.fields) Require(text.empty(), "fields cleared");
        for (const std::string& text : view.captions) Require(text.empty(), "figures cleared");
        break;
      }
    }
    Require(ledger.Totals().mcurAmountDue.Count() == amount, "the amount is the items' sum");
    Require(ledger.Totals().mcurTotalWeight.Count() == weight, "the weight is the items' sum");
  }
  return 0;
}
