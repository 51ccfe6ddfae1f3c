#pragma once

#include "app/dialogs/dialog_skin_button.h"
#include "platform/widgets/controls/progress_bar.h"
#include "platform/widgets/dialogs/dialog_box.h"

namespace mv {

// The countdown's timer and its length in ticks of one second.
inline constexpr u32 kJamCountdownTimer = 777;
inline constexpr u32 kJamCountdownTickMs = 1000;
inline constexpr i16 kJamCountdownTicks = 20;

// Asks over the whole screen whether to report a jam on the road the vehicle crawls along: Yes
// or No, or nothing for 20 seconds, which a bar counts down and a beep announces. The shell's
// bars are hidden while it is open. User-interface thread only.
class JamSendDialog {
public:
    // On template `dialog`, in the skin colour of the palette shown now, which the dialog keeps.
    explicit JamSendDialog(const platform::DialogTemplate& dialog);
    JamSendDialog(const JamSendDialog&) = delete;
    JamSendDialog& operator=(const JamSendDialog&) = delete;

    // Runs the dialog over `owner`'s display: 6 Yes, 7 No, 2 when the countdown ended (or the
    // dialog was cancelled); -1 without a display.
    i32 DoModal(platform::HWND owner);

    // The dialog's messages, each as it takes it.
    bool OnInitDialog(platform::Dialog& dialog);
    void OnTimer(platform::Dialog& dialog, u32 id);
    void OnYes(platform::Dialog& dialog);
    void OnNo(platform::Dialog& dialog);
    // Widens the question and the bar to equal margins and shares the width between the
    // buttons.
    void OnSize(platform::Dialog& dialog);
    void OnEraseBkgnd(platform::Dialog& dialog, platform::HDC dc) const;
    // The skin colour as the DC's background and the dialog's brush.
    bool OnCtlColor(platform::HDC dc, platform::ColourRef& brush) const;

    const platform::ProgressBar& Progress() const { return progress_; }
    platform::ColourRef Brush() const { return brush_; }

private:
    bool Handle(platform::Dialog& dialog, const platform::DialogEvent& event);
    // Binds the template's bar and buttons to the members that draw them.
    void DoDataExchange(platform::Dialog& dialog);
    // Shows the shell's bars again and ends the dialog with `result`.
    static void End(platform::Dialog& dialog, i32 result);

    const platform::DialogTemplate& template_;
    platform::ProgressBar progress_;
    i16 countdown_ = 0;
    platform::ColourRef brush_;
    DialogSkinButton yes_;
    DialogSkinButton no_;
};

}  // namespace mv
