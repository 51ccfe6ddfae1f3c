#pragma once

#include <functional>

#include "platform/int_types.h"
#include "platform/text/code_page.h"
#include "platform/window/window.h"

namespace mv {

// What the full-screen dialogs and menus ask of the shell: the screen, their template and timer,
// the language, the task bar, the hardware buttons and font sizes. User-interface thread only.

// The screen the full-screen dialogs cover.
class ScreenMetrics {
public:
    virtual ~ScreenMetrics() = default;
    // The screen's size in pixels; 0 when the screen's variable names no size.
    virtual i32 GetWidth() const;
    virtual i32 GetHeight() const;
    // The screen's left and top: the dialogs cover it from its corner.
    virtual i32 GetLeft() const { return 0; }
    virtual i32 GetTop() const { return 0; }
};

ScreenMetrics& GetScreenMetrics();

// The smaller side of the screen, in pixels, at which the menus are drawn at scale 1.
inline constexpr i32 GetReferenceScreenWidth() {
    return 240;
}
// The empty template of every full-screen menu dialog.
inline constexpr u32 GetDialogTemplateId() {
    return 503;
}
// The id of the 100 ms timer that each full-screen menu dialog sets on itself.
inline constexpr u32 GetDialogTimerId() {
    return 254;
}

// The document's "UseButtons" state of the hardware buttons.
enum class HardwareButtonsState : u8 { kNotWanted = 0, kWanted = 1, kTakenByDocument = 2 };

// What the program tells these services; each part unset gives its default.
struct DialogServicesHost {
    // The user interface's code page (default: the device's ANSI code page).
    std::function<i32()> codePage;
    // The document's "UseButtons" state (default: not wanted).
    std::function<HardwareButtonsState()> hardwareButtons;
};
void SetDialogServicesHost(DialogServicesHost host);

// The user interface's code page: 1251 Russian, 1252 English.
i32 GetCodePage();

// Hides (hide nonzero) or shows the task bar, the input panel's button and the start icon over
// `window`; the shell's result.
i32 SetTaskbarHidden(platform::HWND window, i32 hide);

// The hardware buttons that a dialog takes while it runs, counted across the dialogs open. The
// dialogs take them only where the document wants them but has not taken them itself.
class HardwareButtonGrants {
public:
    // Takes the buttons in state kWanted; the device's answer, 0 in any other state.
    i32 Open(HardwareButtonsState state);
    // Gives them back in state kWanted once the last dialog that took them closes; nothing in
    // any other state.
    void Close(HardwareButtonsState state);
    u32 Count() const { return count_; }

private:
    u32 count_ = 0;
};

// The process's grants, in the document's state.
i32 OpenHardwareButtons();
void CloseHardwareButtons();

// Font sizes of the virtual keyboard for a size of `points`: a = 5/7 and b = 10/21 of it,
// truncated toward zero; returns b.
i32 PointsToPixels(i32 points, i32& a, i32& b);
// The same as logical font heights at `dpi` dots per inch (negative: character heights);
// returns b. Both are 0 at 0 dots per inch.
i32 PointsToLogicalHeight(i32 points, i32 dpi, i32& a, i32& b);

// MultiByteToWideString2 with the device's conversion flags, which change nothing for the
// single-byte code pages the program converts. MultiByteToWideString2 and
// WideToMultiByteString themselves come with platform/text/code_page.h.
i32 MultiByteToWideString(u32 codePage, u32 flags, const char* text, i32 length, char16_t* buffer,
                          i32 capacity);

}  // namespace mv
