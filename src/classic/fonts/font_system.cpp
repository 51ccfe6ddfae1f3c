#include "classic/fonts/font_system.h"

#include "platform/fonts/font_registry.h"

namespace mv::classic {
namespace {

class PlatformFontSystem final : public FontSystem {
public:
    bool IsFamilyKnown(platform::HDC dc, std::u16string_view face) override {
        // The callback stops at the first family found, so the enumeration answers 0 then.
        return platform::EnumFontFamilies(dc, face, [](std::u16string_view) { return 0; }) == 0;
    }
    i32 AddFontResource(std::u16string_view path) override {
        return platform::AddFontResource(path);
    }
    bool RemoveFontResource(std::u16string_view path) override {
        return platform::RemoveFontResource(path);
    }
};

}  // namespace

FontSystem& SystemFonts() {
    static PlatformFontSystem system;
    return system;
}

}  // namespace mv::classic
