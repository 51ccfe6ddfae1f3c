#pragma once

#include <optional>
#include <vector>

#include "platform/input/input_panel_keys.h"
#include "platform/int_types.h"
#include "platform/window/window.h"

namespace mv::platform {

// SipShowIM's flags: the input panel raised or put down.
inline constexpr u32 kSipfOff = 0;
inline constexpr u32 kSipfOn = 1;

// What a window asks of the input panel as it gains or loses the keys.
enum class SipState : u32 { kUnchanged = 0, kUp = 1, kDown = 2, kForceDown = 3, kInputDialog = 4 };

// The shell's input panel: a small keyboard over the bottom of the screen, for a device with a
// stylus and no keyboard. Its taps type into the window that has the keys: a character key its
// character (the shift key makes the next letter a capital), Back and Enter as those keys, and
// the alphabet key switches between Latin and Cyrillic letters. It lies over every window and
// takes taps while a dialog runs. SipShowIM raises (kSipfOn) or puts it down; SHSipPreference
// raises it for kUp and puts it down for kDown and kForceDown. The device trace says
// "sip on|off" and "sip up|down|forcedown|unchanged|inputdialog", and each time the panel
// comes up or its keys change, a line "sipkey NAME LEFT TOP RIGHT BOTTOM" for each key, in
// screen pixels (NAME the character typed, or Space, Shift, Back, Enter, Alphabet). Always
// succeed.
bool SipShowIM(u32 flags);
bool SHSipPreference(HWND window, SipState state);

// The panel of one display, hidden until raised. User-interface thread only.
class InputPanel {
public:
    explicit InputPanel(Display& display);
    InputPanel(const InputPanel&) = delete;
    InputPanel& operator=(const InputPanel&) = delete;

    void Show(bool up);
    bool IsUp() const { return window_.IsVisible(); }
    Window& GetWindow() { return window_; }

private:
    void Handle(const Message& m);
    // The keys laid out again for the alphabet and the shift, and traced.
    void LayOut();
    void Paint();
    std::optional<std::size_t> KeyAt(i32 x, i32 y) const;
    void Act(const PanelKey& key);

    Window window_;
    PanelAlphabet alphabet_ = PanelAlphabet::kLatin;
    bool shifted_ = false;
    // The key the stylus went down on.
    std::optional<std::size_t> pressed_;
    std::vector<PanelKey> keys_;
};

}  // namespace mv::platform
