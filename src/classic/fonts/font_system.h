#pragma once

#include <string_view>

#include "platform/draw/device_context.h"
#include "platform/int_types.h"

namespace mv::classic {

// What the symbol fonts ask of the system's fonts: the platform's by default; tests count the
// calls with their own.
class FontSystem {
public:
    virtual ~FontSystem() = default;

    // Whether a family of the name is known: EnumFontFamilies found it.
    virtual bool IsFamilyKnown(platform::HDC dc, std::u16string_view face) = 0;
    // AddFontResource: the faces added, 0 on failure.
    virtual i32 AddFontResource(std::u16string_view path) = 0;
    virtual bool RemoveFontResource(std::u16string_view path) = 0;
};

// The platform's fonts, shared by the whole process.
FontSystem& SystemFonts();

}  // namespace mv::classic
