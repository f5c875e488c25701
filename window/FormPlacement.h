#pragma once

#include <QFont>
#include <QLayout>
#include <QList>
#include <QRect>
#include <QSize>
#include <array>
#include <optional>
#include <vector>

namespace window {

struct FormWidgets;

/// The form's layout: each control at its twips, scaled as the desktop's font asks, captions
/// widened to their words, the figures' boxes grown to their amounts (their font gives up
/// size only where the window would not fit the screen otherwise); mirrored right to left.
class FormPlacement : public QLayout {
  Q_OBJECT

 public:
  /// Becomes `client`'s layout; `widgets`, built on `client`, must outlive it.
  FormPlacement(const FormWidgets& widgets, QWidget& client);
  ~FormPlacement() override;

  /// Measures the form again (a font, language, direction, style or screen); otherwise only
  /// the figures' texts are compared.
  void Remeasure();

  /// The largest client area the screen holds; the figures keep within it where they can.
  void SetRoom(QSize room);

  /// The figures' font: the user's whole, once chosen; until then the design's, scaled.
  QFont ChosenFont() const;
  void SetChosenFont(const QFont& font);

  void addItem(QLayoutItem* item) override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  /// Each control's place left to right, by FormControls()'s order; the client's size; the
  /// figures' font as drawn and as chosen; the figures' texts it was measured for.
  struct Placement {
    std::vector<QRect> places;
    QSize client;
    QFont figures;
    QFont chosen;
    std::array<QString, 4> texts;
  };

  const Placement& Placed() const;
  Placement Computed() const;
  /// The Summary with its boxes one size, large enough for each amount in `font`.
  Placement SummaryFitted(const Placement& design, const QFont& font) const;

  const FormWidgets& widgets_;
  QWidget& client_;
  QList<QLayoutItem*> items_;
  QSize room_;
  std::optional<QFont> chosenByUser_;
  mutable std::optional<Placement> placed_;
};

}  // namespace window
