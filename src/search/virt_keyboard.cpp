// The keyboard's model: typing by multi-tap and T9, the edit line's cursor, the automatic
// capitals, and the candidate list with its selection, paging and ticks.
#include "search/virt_keyboard.h"

#include <algorithm>

#include "platform/text/text_case.h"
#include "platform/time/clock.h"

namespace mv {
namespace {

// The selected row's text scrolls by this many characters.
constexpr i32 kRowScrollStep = 3;
// Backspace held beyond this many repetitions clears the whole line.
constexpr u32 kClearingRepeats = 2;
constexpr u32 kKeyLeft = 37;
constexpr u32 kKeyUp = 38;
constexpr u32 kKeyRight = 39;
constexpr u32 kKeyDown = 40;

bool ContainsPoint(const platform::Rect& rect, i32 x, i32 y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

}  // namespace

VirtKeyboard::VirtKeyboard() {
    // Not typed: it reaches the dialog.
    RegisterHandler(u"Button1", [](MenuControl*, StatusCode*) { return 1; });
    RegisterHandler(u"Backspace", [this](MenuControl* control, StatusCode* result) {
        if (control != nullptr && control->GetRepeatCount() > kClearingRepeats) edit_.Clear();
        *result = kFireRepaint;
        DeleteBack();
        return 1;
    });
    const MenuHandler scrollUp = [this](MenuControl*, StatusCode* result) {
        *result = OnScrollUp();
        return 1;
    };
    const MenuHandler scrollDown = [this](MenuControl*, StatusCode* result) {
        *result = OnScrollDown();
        return 1;
    };
    RegisterHandler(u"ScrollUp", scrollUp);
    RegisterHandler(u"ScrollLeft", scrollUp);
    RegisterHandler(u"ScrollDown", scrollDown);
    RegisterHandler(u"ScrollRight", scrollDown);
    RegisterHandler(u"cursorleft", [this](MenuControl*, StatusCode* result) {
        edit_.SetCursor(edit_.GetCursor() - 1);
        *result = kFireRepaint;
        return 1;
    });
    RegisterHandler(u"cursorright", [this](MenuControl*, StatusCode* result) {
        edit_.SetCursor(edit_.GetCursor() + 1);
        *result = kFireRepaint;
        return 1;
    });
}

StatusCode VirtKeyboard::Reload() {
    return Load(loadArea_.left, loadArea_.top, loadArea_.right, loadArea_.bottom, loadFlags_);
}

std::span<const u32> VirtKeyboard::GetCandidates() const {
    if (content_ == nullptr) return {};
    return engine_.Result();
}

void VirtKeyboard::SetContent(ContentIndex* index, std::u16string_view group, u8* ticks) {
    content_ = index;
    if (index != nullptr) engine_.SelectGroup(index, group);
    edit_.Clear();
    rowScroll_ = 0;
    ticks_ = ticks;
    topRow_ = 0;
    const std::span<const u32> candidates = GetCandidates();
    if (candidates.empty()) {
        Deselect();
    } else {
        SetSelection(static_cast<i32>(candidates[0]), 0);
    }
}

void VirtKeyboard::SetText(std::u16string_view text) {
    edit_.SetText(text);
    RefreshCandidates();
    UpdateAutoCaps(false);
}

void VirtKeyboard::SetT9Mode(bool on) {
    t9Mode_ = on;
    engine_.SetT9Mode(on);
}

void VirtKeyboard::SetSelection(i32 entry, i32 row) {
    selectedEntry_ = entry;
    selectedRow_ = row;
    rowScroll_ = 0;
}

void VirtKeyboard::Deselect() {
    SetSelection(-1, -1);
}

const ContentEntry* VirtKeyboard::GetSelectedEntry() const {
    if (content_ == nullptr || selectedEntry_ < 0 ||
        static_cast<std::size_t>(selectedEntry_) >= content_->Count())
        return nullptr;
    return &content_->Entry(static_cast<u32>(selectedEntry_));
}

i32 VirtKeyboard::SetCheck(i32 entry, bool value, bool toggle) {
    if (ticks_ == nullptr || content_ == nullptr) return 0;
    const i32 which = entry == -1 ? selectedEntry_ : entry;
    if (which < 0 || static_cast<std::size_t>(which) >= content_->Count()) return 0;
    u8& tick = ticks_[which];
    tick = toggle ? static_cast<u8>(tick == 0) : static_cast<u8>(value);
    return 1;
}

bool VirtKeyboard::GetCheck(i32 entry) const {
    if (ticks_ == nullptr || content_ == nullptr || entry < 0 ||
        static_cast<std::size_t>(entry) >= content_->Count())
        return false;
    return ticks_[entry] != 0;
}

void VirtKeyboard::RefreshCandidates() {
    topRow_ = 0;
    Deselect();
    engine_.Query(edit_.GetText());
    if (!edit_.GetText().empty()) SelectNext();
}

i32 VirtKeyboard::SelectNext() {
    const i32 count = RowCount();
    if (count == 0) return 0;
    const i32 row = (std::max(selectedRow_, -1) + 1) % count;
    SetSelection(static_cast<i32>(GetCandidates()[row]), row);
    topRow_ = rowsPerPage_ < 1 ? row : row - row % rowsPerPage_;
    return 1;
}

i32 VirtKeyboard::SelectPrev() {
    const i32 count = RowCount();
    if (count == 0) return 0;
    const i32 row = (count + std::clamp(selectedRow_, -1, count - 1) - 1) % count;
    SetSelection(static_cast<i32>(GetCandidates()[row]), row);
    topRow_ = rowsPerPage_ < 1 ? row : row - row % rowsPerPage_;
    return 1;
}

i32 VirtKeyboard::OnScrollUp() {
    const i32 count = RowCount();
    if (count == 0) {
        topRow_ = 0;
        return kFireRepaint;
    }
    // Before the first paint no page is known: a row is one.
    const i32 page = std::max(rowsPerPage_, 1);
    topRow_ -= page;
    if (IsListMode() && topRow_ < 0) {
        topRow_ = page * (count / page);
        if (count % page == 0) topRow_ -= page;
    }
    return kFireRepaint;
}

i32 VirtKeyboard::OnScrollDown() {
    const i32 count = RowCount();
    if (count == 0) {
        topRow_ = 0;
        return kFireRepaint;
    }
    topRow_ += std::max(rowsPerPage_, 1);
    if (IsListMode() && topRow_ >= count) topRow_ = 0;
    return kFireRepaint;
}

i32 VirtKeyboard::MoveLeft() {
    if (IsListMode()) {
        rowScroll_ -= kRowScrollStep;
        if (rowScroll_ >= 0) return 1;
        rowScroll_ = 0;
        return 0;
    }
    const i32 before = edit_.GetCursor();
    edit_.SetCursor(before - 1);
    return before == 0 ? 0 : 1;
}

i32 VirtKeyboard::MoveRight() {
    if (IsListMode()) {
        rowScroll_ += kRowScrollStep;
        return 1;
    }
    const i32 before = edit_.GetCursor();
    edit_.SetCursor(before + 1);
    return edit_.GetCursor() == before ? 0 : 1;
}

bool VirtKeyboard::OnEditArrowKey(u32 key) {
    if (!HasEditFocus()) return false;
    switch (key) {
        case kKeyLeft:
            return MoveLeft() != 0;
        case kKeyUp:
            return SelectPrev() != 0;
        case kKeyRight:
            return MoveRight() != 0;
        case kKeyDown:
            return SelectNext() != 0;
        default:
            return false;
    }
}

void VirtKeyboard::SetEditFocus(bool focus) {
    AdvancedMenuEx::SetEditFocus(focus);
    const i32 count = RowCount();
    if (!HasEditFocus() || count == 0) return;
    const i32 row = selectedRow_ < 0 || selectedRow_ >= count ? 0 : selectedRow_;
    SetSelection(static_cast<i32>(GetCandidates()[row]), row);
}

bool VirtKeyboard::IsAutoRepeatControl(std::u16string_view name) {
    return platform::EqualIgnoringCase(name, u"backspace") ||
           platform::EqualIgnoringCase(name, u"scrollup") ||
           platform::EqualIgnoringCase(name, u"scrolldown");
}

void VirtKeyboard::CommitPending() {
    edit_.SetCursor(edit_.GetCursor() + 1);
    edit_.SetMode(TextInputLine::kInsert);
    edit_.SetPendingKey(nullptr);
}

void VirtKeyboard::OnKeyControl(MenuControl* control, StatusCode* result) {
    if (control == nullptr || IsControlButton(control)) return;
    const std::u16string& characters = control->GetName();
    // The page button has no element of its own; a nameless key has nothing to type.
    if (control->GetNode() == nullptr || characters.empty()) return;
    lastKeyTime_ = platform::TickCount();
    KeyTapState& state = keyStates_[characters];
    const bool pending = edit_.GetMode() == TextInputLine::kPending;
    if (t9Mode_ || characters.size() < 2) {
        if (pending) CommitPending();
        edit_.PutChar(characters[0]);
        state.index = -1;
    } else if (pending && edit_.GetPendingKey() == &state) {
        state.index = (state.index + 1) % static_cast<i32>(characters.size());
        edit_.PutChar(characters[static_cast<std::size_t>(state.index)]);
    } else {
        if (pending) CommitPending();
        edit_.SetPendingKey(&state);
        edit_.SetMode(TextInputLine::kInsert);
        edit_.PutChar(characters[0]);
        edit_.SetMode(TextInputLine::kPending);
        edit_.SetCursor(edit_.GetCursor() - 1);
        state.index = 0;
    }
    lastKeyState_ = &state;
    Deselect();
    // A character typed whole waits for no further tap: the list follows it at once, so that a
    // row tapped next is one the line asks for.
    if (state.index == -1) FinishTyping();
    if (result != nullptr) *result = kFireRepaint;
}

void VirtKeyboard::FinishTyping() {
    RefreshCandidates();
    edit_.SetMode(TextInputLine::kInsert);
    if (edit_.GetPendingKey() != nullptr) {
        edit_.SetCursor(edit_.GetCursor() + 1);
        edit_.SetPendingKey(nullptr);
    }
    lastKeyTime_.reset();
    UpdateAutoCaps();
}

StatusCode VirtKeyboard::OnTick(u32 timerId) {
    const u32 now = platform::TickCount();
    if (!lastKeyTime_ || now - *lastKeyTime_ <= kMultiTapTimeoutMs)
        return AdvancedMenuEx::OnTick(timerId);
    FinishTyping();
    return 1;
}

void VirtKeyboard::DeleteBack() {
    if (edit_.GetMode() == TextInputLine::kPending) edit_.SetCursor(edit_.GetCursor() + 1);
    edit_.Backspace();
    edit_.SetPendingKey(nullptr);
    FinishTyping();
}

void VirtKeyboard::OnBackKey() {
    DeleteBack();
}

void VirtKeyboard::UpdateAutoCaps(bool typed) {
    if (IsListMode() || !autoCapsPending_) return;
    const bool capitals = GetMenuName().find(u"-cap") != std::u16string::npos;
    const i32 length = edit_.GetLength();
    // Capitals while the line is empty, small letters once it holds something. Only a letter
    // typed ends this: a name given to be edited, and emptied before anything was typed, still
    // takes a capital at its start.
    if ((length == 0) == capitals) return;
    if (length > 0 && typed) autoCapsPending_ = false;
    OnButtonCaps(nullptr, nullptr);
}

StatusCode VirtKeyboard::OnPenDown(u32 flags, i32 x, i32 y) {
    StatusCode result = AdvancedMenuEx::OnPenDown(flags, x, y);
    if (const i32 position = edit_.HitTest(x, y); position >= 0) {
        edit_.SetCursor(position);
        return 1;
    }
    if (!IsListMode() && result > 0 && GetCurrentControl() != lastFired_) {
        // The layout may switch to capitals here, and the keys under the pen with it.
        UpdateAutoCaps();
        lastFired_ = nullptr;
        result = AdvancedMenuEx::OnPenDown(flags, x, y);
    }
    return result;
}

StatusCode VirtKeyboard::OnPenUp(u32 flags, i32 x, i32 y) {
    const StatusCode result = AdvancedMenuEx::OnPenUp(flags, x, y);
    if (!IsListMode()) {
        lastFired_ = GetFiredControl();
        return result;
    }
    if (result != 0) return result;
    return OnListTap(x, y);
}

StatusCode VirtKeyboard::FireEnterControl() {
    if (enterControl_.empty()) return kFireNothing;
    MenuControl* control = FindControl(enterControl_);
    if (control == nullptr) return kFireNothing;
    SetFiredControl(control);
    SetResult(control->GetName(), 0);
    return kFireForDialog;
}

StatusCode VirtKeyboard::OnListTap(i32 x, i32 y) {
    const std::span<const u32> candidates = GetCandidates();
    bool toggled = false;
    for (i32 i = 0; i < rowsPerPage_ && i64{topRow_} + i < RowCount(); ++i) {
        const i64 at = i64{topRow_} + i;
        if (at < 0) continue;
        const i32 rowTop = listArea_.top + rowHeight_ * i;
        const platform::Rect row{listArea_.left, rowTop, listArea_.right, rowTop + rowHeight_};
        const platform::Rect checkBox{row.left, row.top, row.left + checkColumnWidth_, row.bottom};
        const auto entry = static_cast<i32>(candidates[static_cast<std::size_t>(at)]);
        if (ticks_ != nullptr && ContainsPoint(checkBox, x, y))
            toggled = SetCheck(entry, false, true) != 0;
        if (!ContainsPoint(row, x, y)) continue;
        if (toggled || entry != selectedEntry_) {
            SetSelection(entry, topRow_ + i);
            return kFireRepaint;
        }
        return FireEnterControl();
    }
    return toggled ? kFireRepaint : kFireNothing;
}

StatusCode VirtKeyboard::ActivateEdit() {
    if (ticks_ != nullptr) return SetCheck(-1, false, true);
    return FireEnterControl();
}

}  // namespace mv
