#pragma once

#include <functional>

#include "platform/widgets/dialog_control_values.h"
#include "platform/window.h"

namespace mv::platform {

// What a list box's window tells its dialog: a row chosen by a tap or by the Up and Down keys,
// a second tap on the selected row soon after the first, and the keys it does not take itself.
struct ListBoxEvents {
    std::function<void(i32 row)> chosen{};
    std::function<void()> doubleTapped{};
    std::function<void(const Message& key)> otherKey{};
};

// How many rows a list box of that client rectangle shows whole; at least one.
i32 ListVisibleRows(const Rect& client);
// `top` kept where `count` items fill `visible` rows as far as they can.
i32 ClampedListTop(i32 top, i32 count, i32 visible);

// The handler of a list box: it paints the rows of `values` from its top index, the selected one
// inverted, with a scroll bar when they overflow; a tap on the bar pages, a tap on a row takes
// the keys and chooses the row. `values` outlive the window; the handler changes their top index
// alone, the dialog the selection.
Window::Handler ListBoxHandler(DialogControlValues& values, ListBoxEvents events);

}  // namespace mv::platform
