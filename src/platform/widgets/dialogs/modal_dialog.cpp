#include "platform/widgets/dialogs/modal_dialog.h"

#include "platform/widgets/controls/dialog_template.h"
#include "platform/window/shell_bar.h"
#include "platform/window/window_message.h"

namespace mv::platform {

ModalDialog::~ModalDialog() = default;

i32 ModalDialog::DoModal() {
    ended_ = false;
    result_ = 0;
    window_ = std::make_unique<Window>(display_, nullptr, WorkArea(display_));
    window_->SetHandler([this](Window&, const Message& message) { HandleMessage(message); });
    OnInitDialog();
    if (!ended_) {
        window_->Show(true);
        OnActivate(kWaActive);
        if (!ended_) display_.RunModal(*window_, [this] { return ended_; });
        if (!ended_) {
            OnInputEnded();
            EndDialog(static_cast<i32>(kIdCancel));
        }
        window_->Show(false);
        // Told even when the dialog ended itself, so that what activation took is given back.
        OnActivate(kWaInactive);
    }
    OnDestroy();
    window_.reset();
    return result_;
}

void ModalDialog::EndDialog(i32 result) {
    if (ended_) return;
    ended_ = true;
    result_ = result;
}

void ModalDialog::OnCancel() {
    EndDialog(static_cast<i32>(kIdCancel));
}

void ModalDialog::SetWindowPos(i32 x, i32 y, i32 width, i32 height, u32 flags) {
    if (!window_) return;
    const Rect before = window_->Placement();
    window_->SetWindowPos(x, y, width, height, flags);
    const Rect after = window_->Placement();
    const bool resized = after.right - after.left != before.right - before.left ||
                         after.bottom - after.top != before.bottom - before.top;
    // The window told itself of a new size; an unchanged one is told here.
    const bool mayMove = (flags & kSwpNoMove) == 0 || (flags & kSwpNoSize) == 0;
    if (mayMove && !resized) OnSize(after.right - after.left, after.bottom - after.top);
}

void ModalDialog::HandleMessage(const Message& message) {
    switch (message.kind) {
        case MessageKind::kPaint:
            OnPaint();
            return;
        case MessageKind::kStylusDown:
            OnLButtonDown(message.x, message.y);
            return;
        case MessageKind::kStylusUp:
            OnLButtonUp(message.x, message.y);
            return;
        case MessageKind::kKeyDown:
        case MessageKind::kKeyUp:
            // Escape left by the dialog cancels it, as the device's dialog manager does.
            if (!PreTranslateMessage(message) && message.kind == MessageKind::kKeyDown &&
                message.key == key::kEscape)
                OnCancel();
            return;
        case MessageKind::kTimer:
            OnTimer(message.id);
            return;
        case MessageKind::kSize:
            OnSize(message.x, message.y);
            return;
        case MessageKind::kClose:
            OnCancel();
            return;
        default:
            return;
    }
}

}  // namespace mv::platform
