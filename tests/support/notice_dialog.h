#pragma once

#include <vector>

#include "platform/widgets/dialogs/dialog_box.h"

namespace mv::test {

// A command as a dialog's handler heard it: the control and what it told.
struct ControlNotice {
    u32 id = 0;
    u32 notification = 0;
    bool operator==(const ControlNotice&) const = default;
};

// A tap at (x, y) of `window`'s client pixels, handled at once.
inline void TapWindowAt(platform::Display& display, platform::Window& window, i32 x, i32 y) {
    const platform::Rect r = window.ScreenRect();
    using platform::Message;
    using platform::MessageKind;
    display.InjectInput(Message{.kind = MessageKind::kStylusDown, .x = r.left + x, .y = r.top + y});
    display.InjectInput(Message{.kind = MessageKind::kStylusUp, .x = r.left + x, .y = r.top + y});
    display.PumpMessages();
}

// A tap at the centre of `window`, handled at once.
inline void TapWindow(platform::Display& display, platform::Window& window) {
    const platform::Rect r = window.ClientRect();
    TapWindowAt(display, window, r.right / 2, r.bottom / 2);
}

// A dialog shown on a headless 240x320 display whose handler records each command.
struct NoticeDialog {
    explicit NoticeDialog(const platform::DialogTemplate& made)
        : display(platform::MakeHeadlessBackend(), platform::Size{240, 320}),
          dialog(display, made, [this](platform::Dialog&, const platform::DialogEvent& event) {
              if (event.kind == platform::DialogEvent::Kind::kCommand)
                  notices.push_back(ControlNotice{event.command, event.notification});
              return false;
          }) {
        dialog.GetWindow().Show(true);
    }
    void Tap(u32 id) { TapWindow(display, *dialog.GetDlgItem(id)); }
    void TapAt(u32 id, i32 x, i32 y) { TapWindowAt(display, *dialog.GetDlgItem(id), x, y); }
    void Key(u32 code) {
        display.InjectInput(
            platform::Message{.kind = platform::MessageKind::kKeyDown, .key = code});
        display.PumpMessages();
    }

    platform::Display display;
    std::vector<ControlNotice> notices;
    platform::Dialog dialog;
};

}  // namespace mv::test
