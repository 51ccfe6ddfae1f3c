// What the pen, the dialog's tick and the keys do to a menu's current control, and what firing
// a control does: going back, paging and switching menus stay inside the menu; any other
// control ends the menu with its name and is handed to the dialog.
#include <algorithm>
#include <limits>
#include <vector>

#include "platform/text/text_case.h"
#include "platform/time/clock.h"
#include "ui/menus/advanced_menu.h"
#include "ui/menus/arrow_navigation.h"
#include "ui/xml/tiny_xml_document.h"

namespace mv {
namespace {

// A held control repeats once the pen has stayed on it longer than this.
constexpr u32 kAutoRepeatDelayMs = 300;

bool ContainsPoint(const platform::Rect& rect, i32 x, i32 y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

}  // namespace

StatusCode AdvancedMenu::OnPenDown(u32, i32 x, i32 y) {
    if (const std::optional<platform::Rect> edit = GetEditRect();
        edit && ContainsPoint(*edit, x, y)) {
        current_ = nullptr;
        SetEditFocus(true);
        return 1;
    }
    current_ = ControlAtPoint(x, y);
    if (current_ == nullptr) return 0;
    repeatCount_ = 0;
    penDownTime_ = platform::TickCount();
    SetEditFocus(false);
    return 1;
}

StatusCode AdvancedMenu::OnPenMove(u32, i32 x, i32 y) {
    MenuControl* under = ControlAtPoint(x, y);
    if (under == nullptr) {
        const bool had = current_ != nullptr;
        current_ = nullptr;
        return had ? 1 : 0;
    }
    if (under == current_) return 0;
    current_ = under;
    repeatCount_ = 0;
    return 1;
}

StatusCode AdvancedMenu::OnPenUp(u32, i32 x, i32 y) {
    const StatusCode result = FireControl(ControlAtPoint(x, y));
    penDownTime_.reset();
    return result;
}

StatusCode AdvancedMenu::FireControlByName(std::u16string_view name) {
    const StatusCode result = FireControl(FindControl(name));
    penDownTime_.reset();
    return result;
}

StatusCode AdvancedMenu::ActivateCurrent() {
    return HasEditFocus() ? ActivateEdit() : FireControl(current_);
}

// A control of the XML: its "submenu" opens with the history, else its "nextmenu" replaces the
// menu, else it fires for the dialog. The cursor is where it was afterwards.
StatusCode AdvancedMenu::FireOwnControl(MenuControl* control, bool& reloadDue) {
    TinyXMLDocument* document = control->GetDocument();
    if (document == nullptr) return kStatusNoPointer;
    if (const StatusCode code = document->PushCursor(); code != kStatusOk) return code;
    document->SetCursor(control->GetNode());
    const std::u16string submenu = document->GetAttribute(u"submenu", u"");
    const std::u16string nextMenu = document->GetAttribute(u"nextmenu", u"");
    StatusCode result = kFireForDialog;
    // A menu that cannot be found leaves the old one, which is reloaded.
    if (!submenu.empty()) {
        LoadMenu(submenu, true);
        result = kFireRepaint;
        reloadDue = true;
    } else if (!nextMenu.empty()) {
        SelectMenu(nextMenu);
        result = kFireRepaint;
        reloadDue = true;
    } else {
        SetResult(control->GetName(), 0);
    }
    const StatusCode restored = document->PopCursor();
    return restored != kStatusOk ? restored : result;
}

StatusCode AdvancedMenu::FireControl(MenuControl* control) {
    if (control == nullptr) return kFireNothing;
    StatusCode result = kFireNothing;
    bool reloadDue = false;
    if (platform::EqualIgnoringCase(control->GetName(), u"MenuBack")) {
        const StatusCode code = Back();
        if (code < 0) return code;
        result = code == kStatusOk ? kFireRepaint : kFireNothing;
    } else if (control->GetKind() == MenuControlKind::kPageButton) {
        pageOffset_ = static_cast<i32>(
            std::min<i64>(i64{pageOffset_} + pageSize_, std::numeric_limits<i32>::max()));
        result = kFireRepaint;
        reloadDue = true;
    } else {
        result = FireOwnControl(control, reloadDue);
        if (result < 0) return result;
    }
    if (result == kFireForDialog) OnControlFired(control, &result);
    // The controls are rebuilt: `control` is gone from here on.
    if (reloadDue) {
        if (const StatusCode code = Reload(); code < 0) return code;
    }
    EnsureCurrentControl();
    return result;
}

void AdvancedMenu::OnControlFired(MenuControl* control, StatusCode* result) {
    fired_ = control;
    if (control != nullptr) {
        control->SetRepeatCount(repeatCount_);
        // Every name fired gets its entry, with or without a handler.
        const MenuHandler& handler = handlers_[control->GetName()];
        if (handler) {
            handler(control, result);
            return;
        }
    }
    OnKeyControl(control, result);
}

StatusCode AdvancedMenu::OnTick(u32) {
    if (!penDownTime_) return 0;
    const u32 now = platform::TickCount();
    if (now - *penDownTime_ <= kAutoRepeatDelayMs) return 0;
    if (current_ == nullptr || !IsAutoRepeatControl(current_->GetName())) return 0;
    ++repeatCount_;
    if (const StatusCode code = FireControl(current_); code < 0) return code;
    penDownTime_ = platform::TickCount();
    return 1;
}

void AdvancedMenu::NavigateByArrowKey(u32 key) {
    if (OnEditArrowKey(key)) return;
    EnsureCurrentControl();
    if (current_ == nullptr) return;
    std::vector<platform::Rect> candidates;
    candidates.reserve(controls_.size() + 1);
    for (const std::unique_ptr<MenuControl>& control : controls_)
        candidates.push_back(control->GetRect());
    const std::optional<platform::Rect> edit = GetEditRect();
    if (edit) candidates.push_back(*edit);
    const platform::Rect reference = edit && HasEditFocus() ? *edit : current_->GetRect();
    const std::optional<platform::Rect> best = ArrowKeyTarget(candidates, reference, key);
    if (!best) return;
    if (edit && *best == *edit) {
        current_ = nullptr;
        SetEditFocus(true);
        return;
    }
    current_ = ControlAtPoint(static_cast<i32>((i64{best->left} + best->right) / 2),
                              static_cast<i32>((i64{best->top} + best->bottom) / 2));
    SetEditFocus(false);
}

}  // namespace mv
