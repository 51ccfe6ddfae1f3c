#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/draw/device_context.h"

namespace mv::platform {

// The largest width and height of a screen, in pixels.
inline constexpr i32 kLargestScreenSide = 4096;

// The size of the device's screen: $MARAVEL_SCREEN as WIDTHxHEIGHT (each 1 to
// kLargestScreenSide pixels, for example "480x640"), 240 x 320 when it is unset or empty; none
// when it holds anything else.
std::optional<Size> ScreenSize();

// The device's screen: a framebuffer of 16-bit 5-6-5 pixels in memory, black at first, that the
// window code paints into through device contexts. This is all there is of it without a
// display (tests and CI look at it as a PNG); a display backend shows these same pixels.
// Only the user-interface thread draws on the screen.
class Screen {
public:
    // Sizes are held to 1..kLargestScreenSide in each direction.
    explicit Screen(Size size);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    i32 Width() const { return bitmap_.width; }
    i32 Height() const { return bitmap_.height; }
    const Bitmap16& Pixels() const { return bitmap_; }

    // A device context in its initial state that draws on the screen; letting it go gives it
    // back. It must not outlive the screen.
    std::unique_ptr<DeviceContext> GetDC();

    // The screen as an RGB PNG file; false when the file cannot be written.
    bool WritePng(const std::filesystem::path& path) const;

private:
    std::vector<u16> pixels_;
    Bitmap16 bitmap_;
};

}  // namespace mv::platform
