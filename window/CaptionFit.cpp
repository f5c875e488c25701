#include "window/CaptionFit.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <array>
#include <optional>

#include "window/FormBuilder.h"

namespace window {
namespace {

bool SameRow(const QRect& a, const QRect& b) {
  return a.top() < b.bottom() && b.top() < a.bottom();
}

/// The control a caption names: its text box, or its figure.
std::optional<std::size_t> FieldOf(std::span<const ControlRow> rows, std::size_t caption) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i != caption && rows[i].id == rows[caption].id && rows[i].kind != ControlKind::Caption) {
      return i;
    }
  }
  return std::nullopt;
}

}  // namespace

void FitCaptions(const FormWidgets& widgets, std::span<const ControlRow> rows,
                 std::vector<QRect>& places, QSize& client) {
  // Captions left to right, so that a row's moves add up.
  std::vector<std::size_t> captions;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].kind == ControlKind::Caption) captions.push_back(i);
  }
  std::ranges::sort(captions, {}, [&places](std::size_t i) { return places[i].left(); });

  // How far each group's right edge stands past its widest row, as drawn.
  std::array<int, kGroupCount> margins{};
  for (std::size_t g = 0; g < kGroupCount; ++g) margins.at(g) = places[g].width();
  for (std::size_t i = kGroupCount; i < rows.size(); ++i) {
    int& margin = margins.at(static_cast<std::size_t>(*rows[i].group));
    margin = std::min(
        margin, places[static_cast<std::size_t>(*rows[i].group)].width() - places[i].right() - 1);
  }

  for (const std::size_t i : captions) {
    const auto* label = qobject_cast<const QLabel*>(widgets.byRow.at(i));
    const std::optional<std::size_t> field = FieldOf(rows, i);
    if (label == nullptr || !field) continue;
    const QFontMetrics metrics = label->fontMetrics();
    // A pixel more than the text, ink or advance, whichever is wider (some letters reach
    // past their advance): placing edges rounds each to a pixel of its own.
    const QString words = QString(label->text()).remove(QLatin1Char('&'));
    const int text =
        std::max(metrics.horizontalAdvance(words), metrics.boundingRect(words).width()) + 1;
    QRect& caption = places[i];
    // The other controls of its row, in its group.
    const auto row = [&](auto&& each) {
      for (std::size_t j = kGroupCount; j < rows.size(); ++j) {
        if (j != i && rows[j].group == rows[i].group && SameRow(places[j], caption))
          each(places[j]);
      }
    };
    // Where its text may stand: after the last control that starts before it in its row
    // (or the group's frame line), up to its field, which a caption may run under but never
    // into.
    int before = 1;
    row([&](const QRect& other) {
      if (other.left() < caption.left()) before = std::max(before, other.right() + 1);
    });
    const int end = std::min(caption.right() + 1, places[*field].left());
    if (end - std::max(caption.left(), before) >= text) continue;  // it fits as drawn
    // Moved, it keeps a character's room from what stands before it.
    const int wall = before + metrics.averageCharWidth();
    const int left = std::max(end - text, wall);
    const int more = left + text - end;  // what the room before it cannot give
    caption.setLeft(left);
    caption.setRight(end - 1 + more);
    row([&](QRect& other) {
      if (other.left() >= end) other.translate(more, 0);
    });
  }

  // Each group as wide as its widest row with its margin, all groups alike, and the client
  // wider by as much.
  int width = 0;
  for (std::size_t g = 0; g < kGroupCount; ++g) width = std::max(width, places[g].width());
  for (std::size_t i = kGroupCount; i < rows.size(); ++i) {
    width = std::max(width,
                     places[i].right() + 1 + margins.at(static_cast<std::size_t>(*rows[i].group)));
  }
  const int wider = width - places.front().width();
  if (wider <= 0) return;
  for (std::size_t g = 0; g < kGroupCount; ++g) places[g].setWidth(width);
  client.rwidth() += wider;
}

}  // namespace window
