#pragma once

#include <functional>

namespace mv::classic {

// What a dialog of the document asks of the main frame: whether it shows full screen, and
// switching it. Without them the frame is taken as not full screen.
struct FrameFullScreen {
    std::function<bool()> isFullScreen;
    std::function<void(bool on)> setFullScreen;

    bool IsOn() const { return isFullScreen && isFullScreen(); }
};

// The frame out of full screen for the life of this object, when it was in full screen and the
// caller lets it leave; in full screen again at the end. A dialog over a full-screen frame
// would otherwise open under hidden bars with no way to the task bar.
class FullScreenLeft {
public:
    explicit FullScreenLeft(const FrameFullScreen& frame, bool mayLeave = true)
        : frame_(frame), left_(mayLeave && frame.IsOn() && frame.setFullScreen) {
        if (left_) frame_.setFullScreen(false);
    }
    ~FullScreenLeft() {
        if (left_) frame_.setFullScreen(true);
    }
    FullScreenLeft(const FullScreenLeft&) = delete;
    FullScreenLeft& operator=(const FullScreenLeft&) = delete;

    // Whether the frame left full screen (and so repaints as it goes back).
    bool Left() const { return left_; }

private:
    const FrameFullScreen& frame_;
    bool left_;
};

}  // namespace mv::classic
