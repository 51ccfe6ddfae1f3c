#pragma once

#include <memory>
#include <optional>

#include "classic/draw/screen_context.h"
#include "classic/fonts/symbol_fonts.h"
#include "platform/device/power_notifications.h"
#include "platform/draw/memory_bitmap.h"

namespace mv::bench {

inline constexpr i32 kClassicScreenWidth = 480;
inline constexpr i32 kClassicScreenHeight = 640;

// What the older edition's frame benchmarks draw with: its window context, the symbol fonts
// beside the benchmark (the map's symbols, patterns and route glyphs are theirs) and a 480x640
// screen bitmap selected into a memory DC. `screen` is empty when it could not be made.
struct ClassicScreen {
    ClassicScreen() {
        if (screen) dc->SelectBitmap(screen->Get());
    }

    classic::SymbolFonts fonts;
    platform::PowerNotifications power;
    classic::ScreenContext context{power};
    std::optional<platform::MemoryBitmap> screen =
        platform::CreateCompatibleBitmap(nullptr, kClassicScreenWidth, kClassicScreenHeight);
    std::unique_ptr<platform::DeviceContext> dc = platform::CreateCompatibleDC(nullptr);
};

}  // namespace mv::bench
