#pragma once

#include <functional>

#include "platform/widgets/controls/dialog_control_values.h"
#include "platform/window/window.h"

namespace mv::platform {

// What a list box's window tells its owner: a row chosen by a tap or by the Up and Down keys (a
// row the keys reach goes to `reached` instead where that is set: a dropped list only moves its
// highlight), a second tap on the selected row soon after the first (none when empty), and the
// keys it does not take itself.
struct ListBoxEvents {
    std::function<void(i32 row)> chosen{};
    std::function<void()> doubleTapped{};
    std::function<void(const Message& key)> otherKey{};
    std::function<void(i32 row)> reached{};
};

// How many rows a list box of that client rectangle shows whole; at least one.
i32 ListVisibleRows(const Rect& client);
// The height of a list box that shows `rows` rows whole.
i32 ListHeightForRows(i32 rows);
// `top` kept where `count` items fill `visible` rows as far as they can.
i32 ClampedListTop(i32 top, i32 count, i32 visible);
// The top index nearest `top` at which `row` shows among `visible` rows; `top` for no row.
i32 ListTopShowing(i32 top, i32 row, i32 visible);

// The handler of a list box: it paints the rows of `values` from its top index, the selected one
// inverted, with a scroll bar when they overflow; a tap on the bar pages, a tap on a row takes
// the keys and chooses the row. `values` outlive the window; the handler changes their top index
// alone, the dialog the selection.
Window::Handler ListBoxHandler(DialogControlValues& values, ListBoxEvents events);

}  // namespace mv::platform
