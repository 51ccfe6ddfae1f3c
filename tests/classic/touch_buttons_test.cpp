// The older edition's on-map buttons: which the bits draw, where their squares lie for the
// stylus, the full-screen glyph, and the buttons as golden images at both densities.
#include "classic/panels/touch_buttons.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "classic/fonts/symbol_fonts.h"
#include "platform/draw/gdi_draw.h"
#include "platform/draw/memory_bitmap.h"
#include "platform/draw/screen_metrics.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "support/contact_sheet.h"
#include "support/golden_image.h"
#include "support/scoped_env.h"

namespace mv {
namespace {

using classic::TouchButton;

// 96 dots per inch.
constexpr f64 kPixelsPerMillimetre = 96.0 / 25.4;
constexpr platform::Rect kClient{0, 0, 240, 320};

classic::TouchButtonState Buttons(u32 bits, bool comPort = true) {
    return {bits, kPixelsPerMillimetre, comPort, true, false};
}

std::vector<TouchButton> ButtonsOf(const classic::TouchButtonState& state) {
    std::vector<TouchButton> buttons;
    for (const classic::TouchButtonSquare& b : classic::TouchButtonSquares(kClient, state))
        buttons.push_back(b.button);
    return buttons;
}

// A 240x320 screen of one colour with the symbol fonts at hand.
class ButtonScreen {
public:
    explicit ButtonScreen(i32 width = 240, i32 height = 320)
        : width_(width),
          height_(height),
          bitmap_(platform::CreateCompatibleBitmap(nullptr, width, height)) {
        fonts_.CheckSymbolFonts(platform::Utf8ToUtf16(platform::ProgramFolder().string()));
        dc_->SelectBitmap(bitmap_->Get());
        platform::FillRect(dc_.get(), {0, 0, width, height}, platform::RgbColour(200, 220, 200));
    }
    void Draw(const classic::TouchButtonState& state) {
        classic::DrawClassicTouchButtons(dc_.get(), {0, 0, width_, height_}, state);
    }
    std::vector<u16> Pixels() const {
        const platform::Bitmap16& b = bitmap_->Pixels();
        return {b.pixels, b.pixels + std::size_t(b.width) * b.height};
    }
    const platform::Bitmap16& Bitmap() const { return bitmap_->Pixels(); }
    platform::HDC dc() const { return dc_.get(); }

private:
    i32 width_;
    i32 height_;
    classic::SymbolFonts fonts_;
    std::optional<platform::MemoryBitmap> bitmap_;
    std::unique_ptr<platform::DeviceContext> dc_ = platform::CreateCompatibleDC(nullptr);
};

TEST(ClassicTouchButtons, BitsChooseTheButtons) {
    const std::vector<TouchButton> all{TouchButton::kLeftZoom,   TouchButton::kRightZoom,
                                       TouchButton::kFullScreen, TouchButton::kBookmarks,
                                       TouchButton::kFind,       TouchButton::kPosition};
    const struct {
        u32 bits;
        bool comPort;
        std::vector<TouchButton> buttons;
    } rows[] = {
        // Bits 2 to 7; bit 7 has no button.
        {252, true, all},
        // Every button as if its own bit were set.
        {2, true, all},
        {4, true, {TouchButton::kLeftZoom, TouchButton::kRightZoom}},
        {32 | 64, true, {TouchButton::kBookmarks, TouchButton::kFind}},
        // No position button without a port, whatever the bits.
        {252, false, {all.begin(), all.end() - 1}},
        {8, false, {}},
        {2, false, {all.begin(), all.end() - 1}},
        {0, true, {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ButtonsOf(Buttons(row.bits, row.comPort)), row.buttons) << row.bits;
}

TEST(ClassicTouchButtons, TheInvisibleBitOrNoBitsDrawNothing) {
    for (const u32 bits : {253u, 1u, 0u}) {
        ButtonScreen screen;
        const std::vector<u16> before = screen.Pixels();
        screen.Draw(Buttons(bits));
        EXPECT_EQ(screen.Pixels(), before) << bits;
    }
    ButtonScreen screen;
    const std::vector<u16> before = screen.Pixels();
    screen.Draw(Buttons(252));
    EXPECT_NE(screen.Pixels(), before);
    // The inverting raster operation is put back.
    EXPECT_EQ(screen.dc()->RasterOperation(), platform::RasterOp::kCopyPen);
}

TEST(ClassicTouchButtons, TheStylusHitsTheSquaresDrawn) {
    // 40 points at 96 dpi: 53 pixels, the pen 3 inside.
    const struct {
        IntPoint at;
        std::optional<TouchButton> button;
    } rows[] = {
        {{26, 293}, TouchButton::kLeftZoom},  {{213, 293}, TouchButton::kRightZoom},
        {{26, 26}, TouchButton::kFullScreen}, {{26, 160}, TouchButton::kBookmarks},
        {{213, 160}, TouchButton::kFind},     {{120, 293}, TouchButton::kPosition},
        {{120, 160}, std::nullopt},           {{1, 293}, std::nullopt},
        {{239, 319}, std::nullopt},           {{213, 26}, std::nullopt},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(classic::HitClassicTouchButton(kClient, Buttons(252), row.at), row.button)
            << row.at.x << "," << row.at.y;
    }
    // Hidden buttons still answer, as the tap zones under them do; without a port the middle
    // of the bottom is map.
    EXPECT_EQ(classic::HitClassicTouchButton(kClient, Buttons(253), {26, 26}),
              TouchButton::kFullScreen);
    EXPECT_EQ(classic::HitClassicTouchButton(kClient, Buttons(252, false), {120, 293}),
              std::nullopt);
    EXPECT_EQ(classic::TouchButtonSide(kPixelsPerMillimetre), 53);
}

TEST(ClassicTouchButtons, TheFullScreenGlyphFollowsTheFrame) {
    classic::TouchButtonState state = Buttons(16);
    ButtonScreen windowed;
    windowed.Draw(state);
    state.fullScreen = true;
    ButtonScreen full;
    full.Draw(state);
    EXPECT_NE(windowed.Pixels(), full.Pixels());
}

TEST(ClassicTouchButtonsGolden, Buttons252) {
    const struct {
        const char* dpi;
        i32 width, height;
        const char* name;
    } screens[] = {{"96", 240, 320, "classic_touch_buttons_240x320"},
                   {"192", 480, 640, "classic_touch_buttons_480x640_192dpi"}};
    const struct {
        const char* what;
        bool comPort, gpsOff, fullScreen;
    } tiles[] = {{"receiver off", true, true, false},
                 {"receiver on, full screen", true, false, true},
                 {"no port", false, true, false}};
    for (const auto& screen : screens) {
        const test::ScopedEnv density("MARAVEL_DPI", std::string(screen.dpi));
        test::ContactSheet sheet(screen.width, screen.height, 3, 1);
        for (i32 i = 0; i < 3; ++i) {
            SCOPED_TRACE(tiles[i].what);
            ButtonScreen tile(screen.width, screen.height);
            tile.Draw({252, platform::ScreenPixelsPerMillimetre(), tiles[i].comPort,
                       tiles[i].gpsOff, tiles[i].fullScreen});
            sheet.Put(i, 0, tile.Bitmap());
        }
        EXPECT_TRUE(test::MatchesGolden(sheet.Bitmap(), MARAVEL_GOLDEN_DIR, screen.name));
    }
}

}  // namespace
}  // namespace mv
