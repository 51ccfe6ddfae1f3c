#include "app/settings_pages/page_lists.h"

#include "app/shell/ui_code_page.h"

namespace mv {

void FillList(platform::Dialog& page, u32 id, std::span<const LocalisedItem> items) {
    for (std::size_t i = 0; i < items.size(); ++i)
        page.AddComboItem(id, Localised(items[i].english, items[i].russian), static_cast<i64>(i));
}

void SelectStored(platform::Dialog& page, u32 id, i32 index) {
    if (index >= 0 && index < page.ComboCount(id)) page.SetComboSelection(id, index);
}

std::optional<i32> ChosenItem(platform::Dialog& page, u32 id) {
    const i32 selection = page.ComboSelection(id);
    if (selection < 0) return std::nullopt;
    return selection;
}

}  // namespace mv
