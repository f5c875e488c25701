#include "window/FormLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <variant>

#include <QRegularExpression>
#include <QtGlobal>

namespace window {
namespace {

using K = ControlKind;
using F = order::OrderField;
using S = order::SummaryLabel;
using G = Group;
using M = MenuCommand;
constexpr Qt::Alignment kRight = Qt::AlignRight;
constexpr Qt::Alignment kLeft = Qt::AlignLeft;

// clang-format off
constexpr std::array<ControlRow, 29> kControls{{
  // kind       id                name              group        caption                   left   top  width height tab alignment
  //: Title of the form's top group box, around the customer's name and mailing address.
  {K::GroupBox, G::Customer,      "Frame3",         std::nullopt, QT_TRANSLATE_NOOP("Quistral", "Customer"),               {204,   46, 5652, 1572}, 28, kLeft},
  //: Title of the form's middle group box, around the item being ordered: description, quantity, weight and price.
  {K::GroupBox, G::Item,          "Frame2",         std::nullopt, QT_TRANSLATE_NOOP("Quistral", "Item"),                   {204, 1726, 5652, 1332}, 27, kLeft},
  //: Title of the form's bottom group box, around the order's four money figures. A group of totals, not a summary of text.
  {K::GroupBox, G::Summary,       "Frame1",         std::nullopt, QT_TRANSLATE_NOOP("Quistral", "Summary"),                {204, 3166, 5652, 2175}, 18, kLeft},

  //: Caption of the customer's name box, top left of Customer: a person's full name or a company's name, not a surname alone. & marks the access key (Alt+letter), unique among the form's captions and the menu bar's titles.
  {K::Caption,  F::Name,          "Label1",         G::Customer, QT_TRANSLATE_NOOP("Quistral", "&Name:"),                 {-120,  360,  975,  255},  0, kRight},
  {K::TextBox,  F::Name,          "txtName",        G::Customer, "",                       { 960,  360, 2892,  285},  1, kLeft},
  //: Caption of the street address box, under Name in Customer. & marks the access key, unique among the form's captions and menu titles.
  {K::Caption,  F::Street,        "C",              G::Customer, QT_TRANSLATE_NOOP("Quistral", "S&treet:"),               {-120,  720,  975,  255},  2, kRight},
  {K::TextBox,  F::Street,        "txtStreet",      G::Customer, "",                       { 960,  720, 2892,  255},  3, kLeft},
  //: Caption of the city box, in Customer's third row, left. & marks the access key, unique among the form's captions and menu titles.
  {K::Caption,  F::City,          "Label2",         G::Customer, QT_TRANSLATE_NOOP("Quistral", "&City:"),                 { 360, 1080,  495,  255},  4, kRight},
  {K::TextBox,  F::City,          "txtCity",        G::Customer, "",                       { 960, 1080, 2052,  270},  5, kLeft},
  //: Caption of the short box after City: the customer's US state, as a two-letter code (CA for California decides the sales tax). Not a country. & marks the access key, unique among the form's captions and menu titles.
  {K::Caption,  F::State,         "Label4",         G::Customer, QT_TRANSLATE_NOOP("Quistral", "St&ate:"),                {3000, 1080,  615,  495},  6, kRight},
  {K::TextBox,  F::State,         "txtState",       G::Customer, "",                       {3720, 1080,  492,  255},  7, kLeft},
  //: Caption of the US postal code box, after State. & marks the access key, unique among the form's captions and menu titles.
  {K::Caption,  F::Zip,           "Label5",         G::Customer, QT_TRANSLATE_NOOP("Quistral", "&Zip:"),                  {4320, 1080,  492,  252},  8, kLeft},
  {K::TextBox,  F::Zip,           "txtZip",         G::Customer, "",                       {4680, 1080,  852,  270},  9, kLeft},

  //: Caption of the box for what the item is, top of Item. & marks the access key, unique among the form's captions and menu titles.
  {K::Caption,  F::Description,   "Label6",         G::Item,     QT_TRANSLATE_NOOP("Quistral", "&Description:"),          {   0,  360, 1575,  375}, 10, kRight},
  {K::TextBox,  F::Description,   "txtDescription", G::Item,     "",                       {1680,  360, 2292,  255}, 11, kLeft},
  //: Caption of the box for how many of the item, second row of Item, left. & marks the access key, unique among the form's captions and menu titles.
  {K::Caption,  F::Quantity,      "Label7",         G::Item,     QT_TRANSLATE_NOOP("Quistral", "&Quantity:"),             { 600,  840,  975,  255}, 12, kRight},
  {K::TextBox,  F::Quantity,      "txtQuantity",    G::Item,     "",                       {1680,  840,  372,  270}, 13, kLeft},
  //: Caption of the box for the item's weight (each), second row of Item, middle. & marks the access key, unique among the form's captions and menu titles.
  {K::Caption,  F::Weight,        "Label8",         G::Item,     QT_TRANSLATE_NOOP("Quistral", "&Weight:"),               {2160,  840,  735,  255}, 14, kRight},
  {K::TextBox,  F::Weight,        "txtWeight",      G::Item,     "",                       {3000,  840,  492,  240}, 15, kLeft},
  //: Caption of the box for the item's price (each), second row of Item, right. & marks the access key, unique among the form's captions and menu titles.
  {K::Caption,  F::Price,         "Label9",         G::Item,     QT_TRANSLATE_NOOP("Quistral", "P&rice:"),                {3600,  840,  615,  255}, 16, kRight},
  {K::TextBox,  F::Price,         "txtPrice",       G::Item,     "",                       {4440,  840,  972,  255}, 17, kLeft},

  //: First figure of Summary: the goods' subtotal, quantity times price for every item, BEFORE sales tax and shipping. Not the amount to collect: that is Total Amount Due, two rows below.
  {K::Caption,  S::AmountDue,     "Label3",         G::Summary,  QT_TRANSLATE_NOOP("Quistral", "Dollar Amount Due:"),     { 960,  240, 2295,  255}, 22, kRight},
  {K::Figure,   S::AmountDue,     "lblAmountDue",   G::Summary,  "",                       {3480,  240, 1335,  255}, 26, kRight},
  //: Second figure of Summary: the US sales tax on the subtotal, charged when the customer's state is CA.
  {K::Caption,  S::SalesTax,      "Label10",        G::Summary,  QT_TRANSLATE_NOOP("Quistral", "Sales Tax:"),             {2040,  720, 1215,  255}, 21, kRight},
  {K::Figure,   S::SalesTax,      "lblSalesTax",    G::Summary,  "",                       {3480,  720, 1335,  255}, 25, kRight},
  //: Third figure of Summary: the charge for shipping the goods, by their weight. Use the name the language gives that charge on an order or invoice.
  {K::Caption,  S::Shipping,      "Label11",        G::Summary,  QT_TRANSLATE_NOOP("Quistral", "Shipping and Handling:"), { 840, 1200, 2415,  255}, 20, kRight},
  {K::Figure,   S::Shipping,      "lblShipping",    G::Summary,  "",                       {3480, 1200, 1335,  255}, 24, kRight},
  //: Last figure of Summary: what the customer pays, subtotal plus sales tax plus shipping.
  {K::Caption,  S::FinalTotal,    "Label12",        G::Summary,  QT_TRANSLATE_NOOP("Quistral", "Total Amount Due:"),      {1320, 1680, 1935,  255}, 19, kRight},
  {K::Figure,   S::FinalTotal,    "lblFinalTotal",  G::Summary,  "",                       {3480, 1680, 1335,  255}, 23, kRight},
}};

using R = MenuRowKind;
constexpr std::array<MenuRow, 12> kMenus{{
  //: The File menu's title, first on the menu bar (the English text's spelling is the program's own; translate as File). & marks the access key, unique among the menu titles and the form's captions.
  {R::Menu,      "mnuFile",          QT_TRANSLATE_NOOP("Quistral", "&Flle")},
  //: File menu: prints the form as it stands on screen. & marks the access key, unique within the File menu.
  {R::Command,   "mnuFilePrint",     QT_TRANSLATE_NOOP("Quistral", "&Print Form"),  M::PrintForm},
  //: File menu: works out the order's figures shown in the Summary box. & marks the access key, unique within the File menu.
  {R::Command,   "mnuFileSummary",   QT_TRANSLATE_NOOP("Quistral", "&Summary"),     M::Summary},
  //: File menu: closes the program. & marks the access key, unique within the File menu.
  {R::Command,   "mnuFileExit",      QT_TRANSLATE_NOOP("Quistral", "E&xit"),        M::Exit},
  //: The Edit menu's title, second on the menu bar. & marks the access key, unique among the menu titles and the form's captions.
  {R::Menu,      "mnuEdit",          QT_TRANSLATE_NOOP("Quistral", "&Edit")},
  //: Edit menu: adds the item in the Item box to the order and empties the box for the next one. & marks the access key, unique within the Edit menu.
  {R::Command,   "mnuEditNext",      QT_TRANSLATE_NOOP("Quistral", "&Next Item"),   M::NextItem},
  //: Edit menu: ends this order and empties the form for a new customer. & marks the access key, unique within the Edit menu.
  {R::Command,   "mnuEditNextOrder", QT_TRANSLATE_NOOP("Quistral", "Next &Order"),  M::NextOrder},
  {R::Separator, "mnuSEP",           "-"},
  //: Edit menu: opens the font chooser for the form's text. & marks the access key, unique within the Edit menu.
  {R::Command,   "mnuEditFont",      QT_TRANSLATE_NOOP("Quistral", "&Font"),        M::Font},
  //: Edit menu: opens the colour chooser for the Summary figures' text. & marks the access key, unique within the Edit menu.
  {R::Command,   "mnuEditColor",     QT_TRANSLATE_NOOP("Quistral", "Colo&r"),       M::Color},
  //: The Help menu's title, last on the menu bar. & marks the access key, unique among the menu titles and the form's captions.
  {R::Menu,      "mnuHelp",          QT_TRANSLATE_NOOP("Quistral", "&Help")},
  //: Help menu: shows who made the program. & marks the access key, unique within the Help menu.
  {R::Command,   "mnuHelpAbout",     QT_TRANSLATE_NOOP("Quistral", "&About"),       M::About},
}};
// clang-format on

/// What the builder relies on: each row's kind fits its identity, group boxes come first, and
/// every field and figure is there once, with one caption.
consteval bool TableIsWellFormed() {
  std::array<int, order::kOrderFields.size()> textBoxes{};
  std::array<int, order::kOrderFields.size()> fieldCaptions{};
  std::array<int, order::kSummaryLabels.size()> figures{};
  std::array<int, order::kSummaryLabels.size()> figureCaptions{};
  bool pastGroups = false;
  for (const ControlRow& row : kControls) {
    if (std::holds_alternative<Group>(row.id)) {
      if (row.kind != K::GroupBox || row.group || pastGroups) return false;
      continue;
    }
    pastGroups = true;
    if (!row.group) return false;
    if (const F* field = std::get_if<F>(&row.id)) {
      auto& count = row.kind == K::TextBox ? textBoxes : fieldCaptions;
      if (row.kind != K::TextBox && row.kind != K::Caption) return false;
      ++count.at(static_cast<std::size_t>(*field));
    } else {
      const S label = std::get<S>(row.id);
      auto& count = row.kind == K::Figure ? figures : figureCaptions;
      if (row.kind != K::Figure && row.kind != K::Caption) return false;
      ++count.at(static_cast<std::size_t>(label));
    }
  }
  const auto once = [](const auto& counts) {
    return std::ranges::all_of(counts, [](int n) { return n == 1; });
  };
  return once(textBoxes) && once(fieldCaptions) && once(figures) && once(figureCaptions);
}
static_assert(TableIsWellFormed(), "a control row whose kind does not match what it stands for");

int EdgeToPixels(int twips, qreal dotsPerInch) {
  return static_cast<int>(std::lround(twips * dotsPerInch / 1440.0));
}

}  // namespace

std::span<const ControlRow> FormControls() { return kControls; }

std::span<const MenuRow> FormMenus() { return kMenus; }

QRect TwipsToPixels(TwipsRect twips, qreal dotsPerInch) {
  const int left = EdgeToPixels(twips.left, dotsPerInch);
  const int top = EdgeToPixels(twips.top, dotsPerInch);
  const int right = EdgeToPixels(twips.left + twips.width, dotsPerInch);
  const int bottom = EdgeToPixels(twips.top + twips.height, dotsPerInch);
  return {QPoint(left, top), QSize(right - left, bottom - top)};
}

QString PlainCaption(QString text) {
  // Japanese and Chinese set the key apart in brackets after the word: "名前(&N):".
  static const QRegularExpression bracketedKey(QStringLiteral("[(\uFF08]&[^)\uFF09][)\uFF09]"));
  text.remove(bracketedKey);
  text.remove(QLatin1Char('&'));
  // French puts a (non-breaking) space before the colon; Chinese may write a wide colon.
  text = text.trimmed();
  if (text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0xFF1A))) text.chop(1);
  return text.trimmed();
}

}  // namespace window
