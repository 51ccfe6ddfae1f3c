// The dialog's list boxes, and the searches and order that they and the drop-down lists share.
#include <algorithm>

#include "platform/text/list_collation.h"
#include "platform/widgets/controls/dialog_notifications.h"
#include "platform/widgets/dialogs/dialog_box.h"
#include "platform/widgets/lists/list_box_control.h"

namespace mv::platform {
namespace {

// The first item after `after`, wrapping round, whose text `matches`; -1 for none.
template <typename Matches>
i32 FindItem(const std::vector<ComboItem>& items, i32 after, Matches matches) {
    const i32 count = static_cast<i32>(items.size());
    const i32 start = after >= 0 && after < count ? after + 1 : 0;
    for (i32 step = 0; step < count; ++step) {
        const i32 row = (start + step) % count;
        if (matches(items[static_cast<std::size_t>(row)].text)) return row;
    }
    return -1;
}

}  // namespace

std::size_t Dialog::InsertionIndex(std::size_t index, std::u16string_view text) const {
    const std::vector<ComboItem>& items = values_[index]->items;
    if ((template_.controls[index].style & kStyleSorted) == 0) return items.size();
    const auto after = std::upper_bound(items.begin(), items.end(), text,
                                        [](std::u16string_view added, const ComboItem& item) {
                                            return CompareListTexts(added, item.text) < 0;
                                        });
    return static_cast<std::size_t>(after - items.begin());
}

i32 Dialog::FindItemStartingWith(u32 id, i32 after, std::u16string_view prefix) {
    const std::optional<std::size_t> index = IndexOf(id);
    if (!index) return -1;
    return FindItem(values_[*index]->items, after, [prefix](std::u16string_view text) {
        return StartsWithIgnoringCase(text, prefix);
    });
}

i32 Dialog::FindItemExact(u32 id, i32 after, std::u16string_view wanted) {
    const std::optional<std::size_t> index = IndexOf(id);
    if (!index) return -1;
    return FindItem(values_[*index]->items, after, [wanted](std::u16string_view text) {
        return text.size() == wanted.size() && StartsWithIgnoringCase(text, wanted);
    });
}

void Dialog::SetTopIndex(u32 id, i32 top) {
    const std::optional<std::size_t> index = IndexOf(id);
    if (!index) return;
    DialogControlValues& values = *values_[*index];
    values.top = ClampedListTop(top, static_cast<i32>(values.items.size()),
                                ListVisibleRows(controls_[*index]->ClientRect()));
    controls_[*index]->Invalidate();
}

i32 Dialog::TopIndex(u32 id) {
    const std::optional<std::size_t> index = IndexOf(id);
    return index ? values_[*index]->top : 0;
}

void Dialog::ScrollIntoView(std::size_t index, i32 row) {
    DialogControlValues& values = *values_[index];
    values.top = ListTopShowing(values.top, row, ListVisibleRows(controls_[index]->ClientRect()));
}

void Dialog::ComboChosen(std::size_t index) {
    const DialogControl& control = template_.controls[index];
    Command(control.id, kCbnSelChange);
    if (control.kind == DialogControl::Kind::kCombo && (control.style & kStyleNotify) != 0)
        Command(control.id, kCbnSelEndOk);
}

bool Dialog::DropList(u32 id) {
    const std::optional<std::size_t> index = IndexOf(id);
    if (!index) return inside_ != nullptr && inside_->DropList(id);
    if (template_.controls[*index].kind == DialogControl::Kind::kCombo &&
        controls_[*index]->IsEnabled())
        Command(id, kCbnDropDown);
    return true;
}

bool Dialog::DoubleTap(u32 id, i32 row) {
    const std::optional<std::size_t> index = IndexOf(id);
    if (!index) return inside_ != nullptr && inside_->DoubleTap(id, row);
    if (!controls_[*index]->IsEnabled()) return true;
    switch (template_.controls[*index].kind) {
        case DialogControl::Kind::kList:
            if (row < 0 || row >= ComboCount(id)) return true;
            ListRowChosen(*index, row);
            Command(id, kLbnDblClk);
            return true;
        case DialogControl::Kind::kButton:
            Command(id, kBnDblClk);
            return true;
        default:
            return true;
    }
}

void Dialog::ListRowChosen(std::size_t index, i32 row) {
    if (ended_) return;
    const u32 id = template_.controls[index].id;
    if (values_[index]->selection == row) return;
    SetComboSelection(id, row);
    Command(id, kLbnSelChange);
}

}  // namespace mv::platform
