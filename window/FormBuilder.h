#pragma once

#include <QFont>
#include <QRect>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "order/OrderFormView.h"
#include "window/FormLayout.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QWidget;

namespace window {

class FigureLabel;

/// Controls looked up by the enumeration that names them, whose values count from 0.
template <typename Key, typename Control, std::size_t N>
struct ControlsBy {
  std::array<Control*, N> items{};

  Control* operator[](Key key) const { return items.at(static_cast<std::size_t>(key)); }
  Control*& operator[](Key key) { return items.at(static_cast<std::size_t>(key)); }
};

/// The controls of a built form, by what they stand for.
struct FormWidgets {
  /// Every control, in the order of FormControls().
  std::vector<QWidget*> byRow;
  ControlsBy<Group, QGroupBox, kGroupCount> groups;
  ControlsBy<order::OrderField, QLineEdit, order::kOrderFields.size()> textBoxes;
  ControlsBy<order::SummaryLabel, FigureLabel, order::kSummaryLabels.size()> figures;
  /// The caption beside each figure.
  ControlsBy<order::SummaryLabel, QLabel, order::kSummaryLabels.size()> figureCaptions;
  ControlsBy<MenuCommand, QAction, kMenuCommandCount> commands;
};

/// Makes every control on `client`, placed for `dotsPerInch` at its designed size, and every
/// menu on `menuBar`, named as the table says, with the tab order, buddies and accessible texts.
FormWidgets BuildForm(QWidget& client, QMenuBar& menuBar, qreal dotsPerInch);

/// Every control's place from its twips, left to right, in FormControls()'s order.
std::vector<QRect> TwipsPlaces(qreal pixelsPerInch);

/// Puts every control at its place in a client `clientWidth` wide, mirrored within its parent
/// right to left.
void PlaceControls(const FormWidgets& widgets, const QWidget& client, std::span<const QRect> places,
                   int clientWidth);

/// The font the four summary figures start with.
QFont FigureFont();

}  // namespace window
