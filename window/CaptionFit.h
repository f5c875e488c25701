#pragma once

#include <QRect>
#include <QSize>
#include <span>
#include <vector>

#include "window/FormLayout.h"

namespace window {

struct FormWidgets;

/// Makes every caption's box as wide as its text, as the layout would have drawn it for
/// these words: a caption grows away from its field, into the room before it in its row;
/// where that is not enough, it takes what it lacks from the room after it, the controls
/// there move along, and its group and the form grow to hold the row. Groups keep one
/// width. `places` are the rows' places left to right, in pixels, by FormControls()'s
/// order, and `client` the client area's size; both are changed. Where every caption fits
/// (the design's own words, at the fonts it was drawn for) nothing moves.
void FitCaptions(const FormWidgets& widgets, std::span<const ControlRow> rows,
                 std::vector<QRect>& places, QSize& client);

}  // namespace window
