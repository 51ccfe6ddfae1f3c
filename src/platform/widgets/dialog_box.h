#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/dialog_template.h"
#include "platform/window.h"

namespace mv::platform {

class Dialog;

// What a dialog's handler hears: its start (the controls are made, nothing is shown yet) and
// each command. The handler answers whether it took the event.
struct DialogEvent {
    enum class Kind { kInit, kCommand };
    Kind kind = Kind::kInit;
    u32 command = 0;
};
using DialogHandler = std::function<bool(Dialog&, const DialogEvent&)>;

// What a dialog may take over beyond its start and its commands, each left to the dialog when
// empty: its window's timers and new sizes, the erasing of its face before it paints (true when
// the hook painted it) and the colours of a static text, whose background colour in `dc` and
// fill `brush` the hook sets (true when it did).
struct DialogHooks {
    std::function<void(Dialog&, u32 timer)> timer;
    std::function<void(Dialog&)> size;
    std::function<bool(Dialog&, HDC dc)> eraseBackground;
    std::function<bool(Dialog&, HDC dc, u32 controlId, ColourRef& brush)> controlColour;
};

// A dialog while it runs: its window and controls, which its handler reads and changes.
class Dialog {
public:
    // The window, hidden, centred on the display's screen, with its controls.
    Dialog(Display& display, const DialogTemplate& dialog, DialogHandler handler,
           DialogHooks hooks = {});
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    Window& GetWindow() { return *window_; }
    // Ends the modal loop; DialogBox returns `result`.
    void EndDialog(i32 result);
    bool Ended() const { return ended_; }
    i32 Result() const { return result_; }

    // The control of that id; null for none.
    Window* GetDlgItem(u32 id);
    // False when the dialog has no control of that id.
    bool SetDlgItemText(u32 id, std::u16string_view text);
    std::u16string GetDlgItemText(u32 id);
    bool EnableDlgItem(u32 id, bool enabled);

    // A command, as a tap on a button, Enter or Escape gives it: to the handler first; an OK or
    // a Cancel it leaves ends the dialog.
    void Command(u32 id);
    // A tap on control `id` as the script gives it; false when there is no such control. A
    // disabled control and one that is no button take it and do nothing.
    bool Press(u32 id);

private:
    friend i32 DialogBox(const DialogTemplate& dialog, HWND owner, DialogHandler handler,
                         DialogHooks hooks);
    void HandleFrame(const Message& message);

    DialogTemplate template_;
    DialogHandler handler_;
    DialogHooks hooks_;
    std::unique_ptr<Window> window_;
    std::vector<std::unique_ptr<Window>> controls_;
    bool ended_ = false;
    i32 result_ = 0;
};

// Shows a dialog made from `dialog`, centred on the screen of `owner`'s display (the display
// there is without an owner), and runs a modal loop until the dialog ends; returns its result.
// A loop that can get no more input (no user, the end of a script) cancels the dialog with its
// Escape command. -1 when there is no display.
i32 DialogBox(const DialogTemplate& dialog, HWND owner, DialogHandler handler,
              DialogHooks hooks = {});

// Taps control `id` of the innermost running dialog; false when none runs or it has no such
// control. User-interface thread only.
bool PressDialogControl(u32 id);

// What a dialog's observer hears: its opening with its caption, then each text control's id and
// text, and its end with the result. For the program's trace and tests.
struct DialogReport {
    enum class Kind { kOpen, kText, kEnd };
    Kind kind = Kind::kOpen;
    u32 dialogId = 0;
    u32 controlId = 0;
    std::u16string_view text;
    i32 result = 0;
};
using DialogObserver = std::function<void(const DialogReport& report)>;
// nullptr stops the reports. User-interface thread only.
void SetDialogObserver(DialogObserver observer);

}  // namespace mv::platform
