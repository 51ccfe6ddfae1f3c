#include "ui/menus/full_screen_dialog.h"

#include "platform/window/shell_bar.h"
#include "ui/menus/dialog_services.h"

namespace mv {

CFullScreenDialog::CFullScreenDialog(platform::Display& display) : ModalDialog(display) {
    OpenHardwareButtons();
}

CFullScreenDialog::~CFullScreenDialog() {
    CloseHardwareButtons();
}

void CFullScreenDialog::SetFullScreen(bool on) {
    if (on == fullScreen_) return;
    SetTaskbarHidden(GetWindow(), on ? 1 : 0);
    if (on) {
        const ScreenMetrics& metrics = GetScreenMetrics();
        // The device has no menu bar for the dialog to hide (SHFindMenuBar finds none).
        if (platform::HWND menuBar = platform::SHFindMenuBar(GetWindow())) menuBar->Show(false);
        SetWindowPos(metrics.GetLeft(), metrics.GetTop(), metrics.GetWidth(), metrics.GetHeight(),
                     platform::kSwpNoZOrder);
        SetWindowPos(0, 0, 0, 0, platform::kSwpNoMove | platform::kSwpNoSize);
    }
    fullScreen_ = on;
}

bool CFullScreenDialog::OnInitDialog() {
    ModalDialog::OnInitDialog();
    SetFullScreen(true);
    return true;
}

void CFullScreenDialog::OnActivate(u32 state) {
    ModalDialog::OnActivate(state);
    if (state == platform::kWaInactive) {
        CloseHardwareButtons();
        return;
    }
    OpenHardwareButtons();
    if (fullScreen_) {
        SetTaskbarHidden(GetWindow(), 0);
        fullScreen_ = false;
        SetFullScreen(true);
    }
}

void CFullScreenDialog::OnDestroy() {
    if (fullScreen_) {
        SetTaskbarHidden(GetWindow(), 0);
        fullScreen_ = false;
    }
    ModalDialog::OnDestroy();
}

}  // namespace mv
