#pragma once

#include <QFont>
#include <QLayout>
#include <QList>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

namespace window {

struct FormWidgets;

/// The form's layout: every control at its place in twips, drawn larger where the desktop's
/// font asks for it (FontFactor), each caption widened to its words (FitCaptions), and the
/// summary figures' boxes grown to their amounts in the chosen font, which gives up size only
/// where the window would not fit the screen otherwise. Right to left, all of it is
/// mirrored. Placed again whenever the client's font, language, direction or style, the room
/// or the chosen font changes, and when the window asks; the client has the size it asks for.
class FormPlacement : public QLayout {
  Q_OBJECT

 public:
  /// Becomes `client`'s layout; `widgets`, built on `client`, must outlive it.
  FormPlacement(const FormWidgets& widgets, QWidget& client);
  ~FormPlacement() override;

  /// The largest client area the screen holds; the figures keep within it where they can.
  void SetRoom(QSize room);

  /// The figures' font: the user's whole, once chosen; until then the design's, scaled as
  /// the desktop's font scales the form.
  QFont ChosenFont() const;
  void SetChosenFont(const QFont& font);

  void addItem(QLayoutItem* item) override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;
  void invalidate() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  /// Every control's place left to right, by FormControls()'s order, and the client's size.
  struct Placement {
    std::vector<QRect> places;
    QSize client;
    /// The figures' font as drawn, and as chosen.
    QFont figures;
    QFont chosen;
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
