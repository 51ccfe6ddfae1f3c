// The bookmarks dialog's pen, keys and tick: each goes to the menu of the dialog's state.
#include "platform/window/window.h"
#include "search/bookmarks_dialog.h"

namespace mv {

void CBMarksDlg::OnLButtonDown(i32 x, i32 y) {
    if (!ready_) return;
    StatusCode code = kFireNothing;
    if (state_ == kChoosing && !searchMode_) {
        code = listMenu_.OnPenDown(0, x, y);
        if (code == kFireRepaint) Repaint();
        code = frameMenu_.OnPenDown(0, x, y);
    } else {
        code = StylusMenu().OnPenDown(0, x, y);
    }
    if (FailOnMenuError(code)) return;
    if (code == kFireRepaint) Repaint();
}

void CBMarksDlg::OnLButtonUp(i32 x, i32 y) {
    if (!ready_) return;
    if (state_ == kEditingName) {
        const StatusCode code = nameKeyboard_.OnPenUp(0, x, y);
        if (FailOnMenuError(code)) return;
        if (code == kFireForDialog) {
            const MenuControl* fired = nameKeyboard_.GetFiredControl();
            EndEditName(fired != nullptr ? std::u16string_view(fired->GetName()) : u"");
        }
    } else if (state_ == kChoosing) {
        OnListPenUp(x, y);
    } else if (state_ == kActions) {
        OnActionPenUp(x, y);
    }
    Repaint();
}

void CBMarksDlg::OnListPenUp(i32 x, i32 y) {
    const MenuControl* previous = listMenu_.GetFiredControl();
    AdvancedMenu& menu = searchMode_ ? static_cast<AdvancedMenu&>(searchKeyboard_) : listMenu_;
    const StatusCode code = menu.OnPenUp(0, x, y);
    if (FailOnMenuError(code)) return;
    if (code == kFireRepaint && menu.GetFiredControl() == nullptr) {
        menu.SetFiredControl(menu.GetCurrentControl());
    } else if (code == kFireForDialog) {
        MenuControl* fired = menu.GetFiredControl();
        if (!searchMode_ && fired == previous) {
            RouteToBookmark();
            return;
        }
        if (!searchMode_) {
            const i32 id = fired != nullptr ? BookmarkIdOf(fired, 0) : 0;
            selectedId_ = id;
            listMenu_.SetCurrentControl(fired);
        } else if (fired != nullptr && fired->GetName() == u"Button_Done") {
            state_ = kActions;
            AttachMenu(&actionMenu_, 0);
        } else if (fired != nullptr && fired->GetName() == u"Button1") {
            back_ = true;
            EndDialog(static_cast<i32>(platform::kIdOk));
        }
    }
    if (searchMode_) return;
    const StatusCode frame = frameMenu_.OnPenUp(0, x, y);
    if (FailOnMenuError(frame)) return;
    if (frame == kFireForDialog) OnBookmarkAction(frameMenu_.GetResultName());
}

void CBMarksDlg::OnActionPenUp(i32 x, i32 y) {
    const StatusCode code = actionMenu_.OnPenUp(0, x, y);
    if (FailOnMenuError(code)) return;
    if (code == kFireRepaint && actionMenu_.GetFiredControl() == nullptr) {
        actionMenu_.SetFiredControl(actionMenu_.GetCurrentControl());
    } else if (code == kFireForDialog) {
        if (const MenuControl* fired = actionMenu_.GetFiredControl())
            OnBookmarkAction(std::u16string(fired->GetName()));
    }
}

StatusCode CBMarksDlg::FireCurrentControl() {
    AdvancedMenu* active = GetActiveMenu();
    if (active == nullptr) return kStatusOk;
    if (state_ == kEditingName) {
        const StatusCode code = active->ActivateCurrent();
        if (code == kFireForDialog) {
            const MenuControl* fired = active->GetFiredControl();
            EndEditName(fired != nullptr ? std::u16string_view(fired->GetName()) : u"");
        }
        return code < 0 ? code : kStatusOk;
    }
    if (state_ != kChoosing) return kStatusOk;
    if (active == &listMenu_) {
        const StatusCode code = listMenu_.ActivateCurrent();
        if (code == kFireRepaint) {
            listMenu_.SetCurrentControl(
                listMenu_.GetControls().empty() ? nullptr : listMenu_.GetControls().front().get());
        } else if (code == kFireForDialog) {
            SetActiveMenu(frameMenu_);
        }
        return code < 0 ? code : kStatusOk;
    }
    if (const MenuControl* current = active->GetCurrentControl())
        OnBookmarkAction(std::u16string(current->GetName()));
    return kStatusOk;
}

bool CBMarksDlg::PreTranslateMessage(const platform::Message& message) {
    if (message.kind == platform::MessageKind::kKeyDown) {
        const bool vertical =
            message.key == platform::key::kUp || message.key == platform::key::kDown;
        if (GetActiveMenu() == &listMenu_ && vertical) {
            if (message.key == platform::key::kUp) {
                searchKeyboard_.SelectPrev();
            } else {
                searchKeyboard_.SelectNext();
            }
            Repaint();
        }
        const bool sideways =
            message.key == platform::key::kLeft || message.key == platform::key::kRight;
        if (state_ == kEditingName && sideways) {
            if (message.key == platform::key::kLeft) {
                nameKeyboard_.MoveLeft();
            } else {
                nameKeyboard_.MoveRight();
            }
            Repaint();
            return true;
        }
    }
    return CADMBaseDialog::PreTranslateMessage(message);
}

void CBMarksDlg::OnMenuTick(u32 timerId) {
    if (!ready_) return;
    StatusCode code = nameKeyboard_.OnTick(timerId);
    if (searchMode_) {
        const StatusCode search = searchKeyboard_.OnTick(timerId);
        if (code != 1) code = search;
    }
    if (FailOnMenuError(code)) return;
    if (code == 1) Repaint();
}

}  // namespace mv
