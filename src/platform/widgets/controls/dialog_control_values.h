#pragma once

#include <string>
#include <vector>

#include "platform/int_types.h"

namespace mv::platform {

// One item of a drop-down list: its text and the number the dialog keeps with it.
struct ComboItem {
    std::u16string text;
    i64 data = 0;
};

// What a control holds beyond its window's text: a box's or a radio's tick, a tab's being the
// one shown, a drop-down list's or a list box's items and selection (-1 none), and the item a
// list box shows first.
struct DialogControlValues {
    bool checked = false;
    std::vector<ComboItem> items;
    i32 selection = -1;
    i32 top = 0;

    const ComboItem* Selected() const {
        return selection >= 0 && static_cast<std::size_t>(selection) < items.size()
                   ? &items[static_cast<std::size_t>(selection)]
                   : nullptr;
    }
};

}  // namespace mv::platform
