#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/widgets/dialogs/dialog_box.h"

namespace mv {

// A list item's text in both languages.
struct LocalisedItem {
    std::u16string_view english;
    std::u16string_view russian;
};

// The items of list `id` in the language of the user interface, each with its index as data.
void FillList(platform::Dialog& page, u32 id, std::span<const LocalisedItem> items);

// Selects item `index` when the list has one; a stored value that no item stands for shows no
// selection, so that OK can keep it.
void SelectStored(platform::Dialog& page, u32 id, i32 index);

// The item the user left selected; none when nothing is.
std::optional<i32> ChosenItem(platform::Dialog& page, u32 id);

// Whether `on` changes `value`, which it then becomes.
template <typename Value>
bool Assign(Value& value, Value on) {
    if (value == on) return false;
    value = on;
    return true;
}

}  // namespace mv
