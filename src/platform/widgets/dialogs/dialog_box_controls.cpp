// The dialog's check boxes, radios, tabs and drop-down lists, and what a script does with them.
#include <algorithm>
#include <charconv>

#include "platform/text/text.h"
#include "platform/widgets/controls/dialog_notifications.h"
#include "platform/widgets/dialogs/dialog_box.h"
#include "platform/widgets/lists/drop_down_list.h"
#include "platform/widgets/lists/list_box_control.h"

namespace mv::platform {
namespace {

bool IsRadio(const DialogControl& control) {
    return control.kind == DialogControl::Kind::kRadio;
}

bool HoldsItems(const DialogControl& control) {
    return control.kind == DialogControl::Kind::kCombo ||
           control.kind == DialogControl::Kind::kList;
}

}  // namespace

std::optional<std::size_t> Dialog::IndexOf(u32 id) const {
    for (std::size_t i = 0; i < template_.controls.size(); ++i) {
        if (template_.controls[i].id == id) return i;
    }
    return std::nullopt;
}

bool Dialog::IsDlgItemEnabled(u32 id) {
    const Window* control = GetDlgItem(id);
    return control != nullptr && control->IsEnabled();
}

void Dialog::CheckDlgButton(u32 id, bool checked) {
    const std::optional<std::size_t> index = IndexOf(id);
    if (!index || values_[*index]->checked == checked) return;
    values_[*index]->checked = checked;
    controls_[*index]->Invalidate();
}

bool Dialog::IsDlgButtonChecked(u32 id) {
    const std::optional<std::size_t> index = IndexOf(id);
    return index && values_[*index]->checked;
}

// The radio at `index` checked, the others of its run of adjacent radios cleared.
void Dialog::CheckRadio(std::size_t index) {
    const auto& controls = template_.controls;
    std::size_t first = index;
    while (first > 0 && IsRadio(controls[first - 1]))
        --first;
    for (std::size_t i = first; i < controls.size() && IsRadio(controls[i]); ++i)
        CheckDlgButton(controls[i].id, i == index);
}

i32 Dialog::AddComboItem(u32 id, std::u16string_view text, i64 data) {
    const std::optional<std::size_t> index = IndexOf(id);
    if (!index) return -1;
    DialogControlValues& values = *values_[*index];
    const std::size_t at = InsertionIndex(*index, text);
    values.items.insert(values.items.begin() + static_cast<std::ptrdiff_t>(at),
                        ComboItem{std::u16string(text), data});
    if (values.selection >= static_cast<i32>(at)) ++values.selection;
    controls_[*index]->Invalidate();
    return static_cast<i32>(at);
}

void Dialog::InsertComboItem(u32 id, i32 at, std::u16string_view text, i64 data) {
    const std::optional<std::size_t> index = IndexOf(id);
    if (!index) return;
    std::vector<ComboItem>& items = values_[*index]->items;
    if (at < 0 || static_cast<std::size_t>(at) > items.size()) return;
    items.insert(items.begin() + at, ComboItem{std::u16string(text), data});
    controls_[*index]->Invalidate();
}

void Dialog::DeleteComboItem(u32 id, i32 at) {
    const std::optional<std::size_t> index = IndexOf(id);
    if (!index) return;
    DialogControlValues& values = *values_[*index];
    if (at < 0 || static_cast<std::size_t>(at) >= values.items.size()) return;
    values.items.erase(values.items.begin() + at);
    if (values.selection == at) values.selection = -1;
    if (values.selection > at) --values.selection;
    values.top = ClampedListTop(values.top, static_cast<i32>(values.items.size()),
                                ListVisibleRows(controls_[*index]->ClientRect()));
    controls_[*index]->Invalidate();
}

void Dialog::ClearComboItems(u32 id) {
    const std::optional<std::size_t> index = IndexOf(id);
    if (!index) return;
    values_[*index]->items.clear();
    values_[*index]->selection = -1;
    values_[*index]->top = 0;
    controls_[*index]->Invalidate();
}

void Dialog::SetComboSelection(u32 id, i32 at) {
    const std::optional<std::size_t> index = IndexOf(id);
    if (!index) return;
    DialogControlValues& values = *values_[*index];
    if (at < -1 || at >= static_cast<i32>(values.items.size())) return;
    values.selection = at;
    if (template_.controls[*index].kind == DialogControl::Kind::kList) ScrollIntoView(*index, at);
    controls_[*index]->Invalidate();
}

i32 Dialog::ComboSelection(u32 id) {
    const std::optional<std::size_t> index = IndexOf(id);
    return index ? values_[*index]->selection : -1;
}

i32 Dialog::ComboCount(u32 id) {
    const std::optional<std::size_t> index = IndexOf(id);
    return index ? static_cast<i32>(values_[*index]->items.size()) : 0;
}

std::optional<ComboItem> Dialog::GetComboItem(u32 id, i32 at) {
    const std::optional<std::size_t> index = IndexOf(id);
    if (!index || at < 0 || at >= static_cast<i32>(values_[*index]->items.size()))
        return std::nullopt;
    return values_[*index]->items[static_cast<std::size_t>(at)];
}

void Dialog::Tapped(std::size_t index) {
    if (ended_) return;
    const DialogControl& control = template_.controls[index];
    DialogControlValues& values = *values_[index];
    switch (control.kind) {
        case DialogControl::Kind::kCheck:
            CheckDlgButton(control.id, !values.checked);
            break;
        case DialogControl::Kind::kRadio:
            CheckRadio(index);
            break;
        case DialogControl::Kind::kCombo:
            DropDown(index);
            return;
        default:
            break;
    }
    Command(control.id);
}

void Dialog::DropDown(std::size_t index) {
    const DialogControl& control = template_.controls[index];
    // The list may fill itself as it drops.
    if ((control.style & kStyleNotify) != 0) Command(control.id, kCbnDropDown);
    if (ended_ || values_[index]->items.empty()) return;
    const std::optional<i32> chosen = DropDownList(*controls_[index], *values_[index]);
    if (!chosen || ended_) return;
    SetComboSelection(control.id, *chosen);
    ComboChosen(index);
}

bool Dialog::SetControl(u32 id, std::u16string_view value) {
    const std::optional<std::size_t> index = IndexOf(id);
    if (!index) {
        Window* made = GetDlgItem(id);
        if (made == nullptr) return inside_ != nullptr && inside_->SetControl(id, value);
        // What its handler made while it runs holds text, as the edits laid over a button do.
        if (made->IsEnabled()) {
            made->SetText(value);
            Command(id);
        }
        return true;
    }
    if (!controls_[*index]->IsEnabled()) return true;
    const std::string number = Utf16ToUtf8(value);
    i32 chosen = 0;
    const auto [rest, error] =
        std::from_chars(number.data(), number.data() + number.size(), chosen);
    const bool isNumber = error == std::errc() && rest == number.data() + number.size();
    switch (template_.controls[*index].kind) {
        case DialogControl::Kind::kCombo:
        case DialogControl::Kind::kList:
            if (!isNumber || chosen < -1 || chosen >= ComboCount(id)) return true;
            SetComboSelection(id, chosen);
            ComboChosen(*index);
            return true;
        case DialogControl::Kind::kCheck:
            if (!isNumber || (chosen != 0 && chosen != 1)) return true;
            CheckDlgButton(id, chosen == 1);
            break;
        case DialogControl::Kind::kRadio:
            if (!isNumber || (chosen != 0 && chosen != 1)) return true;
            if (chosen == 1) {
                CheckRadio(*index);
            } else {
                CheckDlgButton(id, false);
            }
            break;
        case DialogControl::Kind::kEdit:
            SetDlgItemText(id, value);
            Command(id, kEnChange);
            return true;
        default:
            return true;
    }
    Command(id);
    return true;
}

std::vector<DialogControlReport> Dialog::Report() {
    std::vector<DialogControlReport> reports;
    for (std::size_t i = 0; i < template_.controls.size(); ++i) {
        const DialogControl& control = template_.controls[i];
        const DialogControlValues& values = *values_[i];
        const ComboItem* selected = values.Selected();
        reports.push_back(DialogControlReport{.kind = control.kind,
                                              .id = control.id,
                                              .enabled = controls_[i]->IsEnabled(),
                                              .checked = values.checked,
                                              .selection = values.selection,
                                              .text = !HoldsItems(control)  ? controls_[i]->Text()
                                                      : selected != nullptr ? selected->text
                                                                            : std::u16string(),
                                              .items = values.items});
    }
    return reports;
}

}  // namespace mv::platform
