#pragma once

#include <optional>

#include "platform/widgets/controls/dialog_control_values.h"
#include "platform/window/window.h"

namespace mv::platform {

// Where the dropped list of `count` items lies for a drop-down list at `anchor` on `screen`, both
// in screen pixels: as wide as the control, below it when all the items fit there, else above it
// when they fit there, else on the roomier side with as many whole rows as fit (the list then
// scrolls).
Rect DroppedListRect(const Rect& anchor, i32 count, const Rect& screen);

// Drops the list of the drop-down list `combo`, whose items and selection `values` hold: the items
// lie over the screen at DroppedListRect, the selected one highlighted and scrolled into view. A
// tap on an item chooses it; a tap beside the list closes it, and goes no further. Up and Down
// move the highlight, Action (Enter) chooses the highlighted item (with none highlighted it closes
// the list) and Escape closes the list. Runs a modal loop until then; answers the item chosen,
// none when the list closed without a choice (also when no more input can come). The list's
// window is gone when it answers.
std::optional<i32> DropDownList(Window& combo, const DialogControlValues& values);

}  // namespace mv::platform
