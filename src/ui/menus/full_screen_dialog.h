#pragma once

#include "platform/widgets/dialogs/modal_dialog.h"

namespace mv {

// The bottom layer of every full-screen dialog: a modal dialog that hides the shell's task bar
// and covers the whole screen on top of the window order while it runs, holds the hardware
// buttons while it is active, and gives the task bar back when it closes. User-interface
// thread only.
class CFullScreenDialog : public platform::ModalDialog {
public:
    // Takes the hardware buttons (counted with every other taker).
    explicit CFullScreenDialog(platform::Display& display);
    // Gives the hardware buttons back.
    ~CFullScreenDialog() override;

    // Hides the task bar and covers the screen (`on`), or shows the task bar; nothing when
    // already so.
    void SetFullScreen(bool on);
    bool IsFullScreen() const { return fullScreen_; }

    bool OnInitDialog() override;
    // Inactive gives the hardware buttons back; active takes them again and, in full screen,
    // hides the task bar and covers the screen anew, since the shell may have shown it between.
    void OnActivate(u32 state) override;
    void OnDestroy() override;

private:
    bool fullScreen_ = false;
};

}  // namespace mv
