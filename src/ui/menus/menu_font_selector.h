#pragma once

#include "platform/draw/device_context.h"

namespace mv {

// The menus' font, "Tahoma" of `points` points on the device's dots per inch (0: the default size
// for the screen), selected into a device context for the life of the selector and the previous
// font put back after it.
class MenuFontSelector {
public:
    MenuFontSelector(platform::HDC dc, i32 points);
    // The menus' font with an em of `pixels`, whatever size in points that is on the device.
    static MenuFontSelector OfPixels(platform::HDC dc, i32 pixels);
    ~MenuFontSelector();
    MenuFontSelector(const MenuFontSelector&) = delete;
    MenuFontSelector& operator=(const MenuFontSelector&) = delete;

    // The character height of `points` points at `dpi`: -(dpi x points) / 72 toward zero; 0
    // leaves the size to the font mapper.
    static i32 FontHeight(i32 points, i32 dpi);

private:
    MenuFontSelector(platform::HDC dc, const platform::Font& font);
    // The font of size 0: the default em, scaled as the menus are for the screen.
    static platform::Font DefaultSize();

    platform::HDC dc_;
    platform::Font previous_;
};

}  // namespace mv
