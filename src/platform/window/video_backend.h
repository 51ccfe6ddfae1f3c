#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/draw/device_context.h"
#include "platform/window/window_message.h"

namespace mv::platform {

// What shows the screen and hears the device's input: a display, or nothing at all. Only the
// user-interface thread calls it, except Wake.
class VideoBackend {
public:
    virtual ~VideoBackend() = default;
    // Appends the device input that has come (stylus, keys, focus lost, close); waits up to
    // `waitMs` for some when none has, or until Wake.
    virtual void Poll(std::vector<Message>& input, u32 waitMs) = 0;
    // Shows the screen's pixels.
    virtual void Present(const Bitmap16& screen) = 0;
    // Makes a waiting Poll return; called from any thread.
    virtual void Wake() = 0;
    // Lets stylus moves outside the window arrive while on.
    virtual void SetCapture(bool) {}
    virtual void SetWaitCursor(bool) {}
    // Whether a user may give input that nobody injects: a modal loop waits for it.
    virtual bool Interactive() const { return false; }
    // Brings the window in front of the desktop's others.
    virtual void Raise() {}
    // Takes the window off the desktop into its task bar.
    virtual void Minimize() {}
    // Sounds the system's short tone without waiting for it; false when the loudspeaker cannot
    // be opened. Only a display with a user hears it.
    virtual bool Beep() { return true; }
};

// No display: input comes only from what the program injects, time only from the clock.
std::unique_ptr<VideoBackend> MakeHeadlessBackend();

// Whether $MARAVEL_VIDEO asks for no display.
bool HeadlessVideoAsked();

// Makes the window of the screen's size on the desktop; null, with `error` set, when it cannot.
using WindowBackendMaker = std::unique_ptr<VideoBackend> (*)(Size screen, std::string& error);

// Gives MakeVideoBackend its desktop window. A program with a window installs one at its start,
// before any display is made; tools install none, and so load no desktop libraries.
void InstallWindowBackend(WindowBackendMaker maker);

// The display of $MARAVEL_VIDEO: "headless" makes the headless backend, anything else a window
// of the screen's size on the desktop. Null, with `error` set, when no window can be made (none
// at all where no window backend was installed).
std::unique_ptr<VideoBackend> MakeVideoBackend(Size screen, std::string& error);

}  // namespace mv::platform
