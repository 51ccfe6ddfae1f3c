#include "app/dialogs/jam_send_dialog.h"

#include <algorithm>
#include <utility>

#include "app/resources/jam_send_templates.h"
#include "platform/draw/gdi_draw.h"
#include "platform/window/message_beep.h"
#include "platform/window/shell_bar.h"

namespace mv {
namespace {

// SHFullScreen: the task bar, the input panel's button and the start icon hidden or shown.
constexpr u32 kJamHideShellBars = 0x2A;
constexpr u32 kJamShowShellBars = 0x15;

platform::Rect ControlPlacement(platform::Dialog& dialog, u32 id) {
    const platform::Window* control = dialog.GetDlgItem(id);
    return control != nullptr ? control->Placement() : platform::Rect{};
}

// Moves control `id` to `left`, keeping its top and height, `width` wide (none below 0).
void PlaceControl(platform::Dialog& dialog, u32 id, i32 left, i32 width) {
    platform::Window* control = dialog.GetDlgItem(id);
    if (control == nullptr) return;
    const platform::Rect at = control->Placement();
    control->SetWindowPos(left, at.top, std::max(width, 0), at.bottom - at.top,
                          platform::kSwpNoZOrder);
}

}  // namespace

JamSendDialog::JamSendDialog(const platform::DialogTemplate& dialog)
    : template_(dialog), brush_(GetDialogSkinColour()) {}

i32 JamSendDialog::DoModal(platform::HWND owner) {
    platform::DialogHooks hooks{
        .timer = [this](platform::Dialog& dialog, u32 id) { OnTimer(dialog, id); },
        .size = [this](platform::Dialog& dialog) { OnSize(dialog); },
        .eraseBackground =
            [this](platform::Dialog& dialog, platform::HDC dc) {
                OnEraseBkgnd(dialog, dc);
                return true;
            },
        .controlColour = [this](platform::Dialog&, platform::HDC dc, u32,
                                platform::ColourRef& brush) { return OnCtlColor(dc, brush); },
    };
    return platform::DialogBox(
        template_, owner,
        [this](platform::Dialog& dialog, const platform::DialogEvent& event) {
            return Handle(dialog, event);
        },
        std::move(hooks));
}

bool JamSendDialog::Handle(platform::Dialog& dialog, const platform::DialogEvent& event) {
    if (event.kind == platform::DialogEvent::Kind::kInit) {
        DoDataExchange(dialog);
        return OnInitDialog(dialog);
    }
    switch (event.command) {
        case kJamSendYes:
            OnYes(dialog);
            return true;
        case kJamSendNo:
            OnNo(dialog);
            return true;
        case platform::kIdOk:
        case platform::kIdCancel:
            // Enter, Escape and the end of a script close it too, with the bars shown again.
            End(dialog, static_cast<i32>(event.command));
            return true;
        default:
            return false;
    }
}

void JamSendDialog::DoDataExchange(platform::Dialog& dialog) {
    if (platform::Window* bar = dialog.GetDlgItem(kJamSendProgress)) progress_.Subclass(*bar);
    if (platform::Window* yes = dialog.GetDlgItem(kJamSendYes)) {
        yes_.Subclass(*yes, [&dialog] { dialog.Command(kJamSendYes); });
    }
    if (platform::Window* no = dialog.GetDlgItem(kJamSendNo)) {
        no_.Subclass(*no, [&dialog] { dialog.Command(kJamSendNo); });
    }
}

bool JamSendDialog::OnInitDialog(platform::Dialog& dialog) {
    progress_.SetRange(countdown_, kJamCountdownTicks);
    progress_.SetPos(countdown_);
    platform::Window& window = dialog.GetWindow();
    window.SetTimer(kJamCountdownTimer, kJamCountdownTickMs);
    platform::SHFullScreen(&window, kJamHideShellBars);
    const platform::Screen& screen = window.GetDisplay().GetScreen();
    window.SetWindowPos(0, 0, screen.Width(), screen.Height(), platform::kSwpNoZOrder);
    return true;
}

void JamSendDialog::OnTimer(platform::Dialog& dialog, u32 id) {
    if (id != kJamCountdownTimer) return;
    const i32 high = progress_.High();
    if (countdown_ == 0) platform::MessageBeep(platform::kMbIconQuestion);
    const i16 before = countdown_++;
    if (before < high) {
        progress_.SetPos(countdown_);
        return;
    }
    End(dialog, platform::kIdCancel);
}

void JamSendDialog::OnYes(platform::Dialog& dialog) {
    End(dialog, platform::kIdYes);
}

void JamSendDialog::OnNo(platform::Dialog& dialog) {
    End(dialog, platform::kIdNo);
}

void JamSendDialog::End(platform::Dialog& dialog, i32 result) {
    platform::SHFullScreen(&dialog.GetWindow(), kJamShowShellBars);
    dialog.GetWindow().KillTimer(kJamCountdownTimer);
    dialog.EndDialog(result);
}

void JamSendDialog::OnSize(platform::Dialog& dialog) {
    const i32 right = dialog.GetWindow().ClientRect().right;
    for (const u32 id : {kJamSendQuestion, kJamSendProgress}) {
        const i32 left = ControlPlacement(dialog, id).left;
        PlaceControl(dialog, id, left, right - 2 * left);
    }
    const i32 left = ControlPlacement(dialog, kJamSendYes).left;
    PlaceControl(dialog, kJamSendYes, left, (right - left) / 2 - left);
    const i32 noLeft = (left + right) / 2;
    PlaceControl(dialog, kJamSendNo, noLeft, right - left - noLeft);
}

void JamSendDialog::OnEraseBkgnd(platform::Dialog& dialog, platform::HDC dc) const {
    platform::FillRect(dc, dialog.GetWindow().ClientRect(), GetDialogSkinColour());
}

bool JamSendDialog::OnCtlColor(platform::HDC dc, platform::ColourRef& brush) const {
    if (dc != nullptr) dc->SetBackgroundColour(GetDialogSkinColour());
    brush = brush_;
    return true;
}

}  // namespace mv
