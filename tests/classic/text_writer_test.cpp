#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "classic/fonts/text_writer.h"
#include "platform/draw/text_align_flags.h"
#include "platform/fonts/gdi_text.h"
#include "support/bitmap_surface.h"
#include "support/test_colours.h"

namespace mv {
namespace {

using test::BitmapSurface;
using test::kBlack;
using test::kBlue;

constexpr i32 kX = 40;
constexpr i32 kY = 40;

// What DrawText leaves on a blue 80 x 80 surface, in black, at (kX, kY).
std::vector<u16> Written(i32 angle, u32 style, bool night = false, u32 align = 0) {
    BitmapSurface surface(80, 80, kBlue);
    surface.dc()->SetBackgroundMode(platform::BackgroundMode::kTransparent);
    surface.dc()->SetTextColour(kBlack);
    classic::DrawText(surface.dc(), kX, kY, u"Tahoma", 14, angle, align, style, night, u"Ab");
    return surface.pixels();
}

// The same text drawn straight on the device with `font`.
std::vector<u16> Direct(const platform::Font& font, platform::TextAlign align = {}) {
    BitmapSurface surface(80, 80, kBlue);
    surface.dc()->SetBackgroundMode(platform::BackgroundMode::kTransparent);
    surface.dc()->SetTextColour(kBlack);
    surface.dc()->SetTextAlign(align);
    surface.dc()->SelectFont(font);
    platform::ExtTextOut(surface.dc(), kX, kY, {}, nullptr, u"Ab");
    return surface.pixels();
}

TEST(ClassicDrawText, StyleBitsChooseTheFontsWeightSlantAndLines) {
    const struct {
        u32 style;
        i32 weight;
        bool italic, strikeOut, underline;
    } cases[] = {
        {0, platform::kNormalWeight, false, false, false},
        {classic::kTextBold, platform::kBoldWeight, false, false, false},
        {classic::kTextItalic, platform::kNormalWeight, true, false, false},
        {classic::kTextStrikeOut, platform::kNormalWeight, false, true, false},
        {classic::kTextUnderline, platform::kNormalWeight, false, false, true},
        {classic::kTextBold | classic::kTextUnderline | classic::kTextStrikeOut,
         platform::kBoldWeight, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        platform::Font font = platform::CreateFont(u"Tahoma", -14, c.weight, c.italic);
        font.strikeOut = c.strikeOut;
        font.underline = c.underline;
        EXPECT_EQ(Written(0, c.style), Direct(font));
    }
}

TEST(ClassicDrawText, ANegativeAngleIsTakenFromAFullTurn) {
    const std::vector<u16> down = Written(2700, 0);
    EXPECT_EQ(Written(-900, 0), down);
    EXPECT_NE(Written(900, 0), down);
    EXPECT_EQ(Written(-1, 0), Written(3599, 0));
    platform::Font font = platform::CreateFont(u"Tahoma", -14);
    font.escapement = 2700;
    EXPECT_EQ(down, Direct(font));
}

TEST(ClassicDrawText, TheAlignmentFlagsPlaceTheTextAndStaySet) {
    BitmapSurface surface(80, 80, kBlue);
    classic::DrawText(surface.dc(), kX, kY, u"Tahoma", 14, 0, 30, 0, false, u"Ab");
    EXPECT_EQ(platform::TextAlignFlags(surface.dc()->TextAlignment()), 30u);
    EXPECT_EQ(surface.dc()->SelectedFont().faceName, platform::Font().faceName);
    EXPECT_EQ(Written(0, 0, false, 30),
              Direct(platform::CreateFont(u"Tahoma", -14),
                     {platform::TextAlignX::kCenter, platform::TextAlignY::kBaseline}));
}

TEST(ClassicDrawText, AHaloSurroundsTheTextInTheColourOfTheTimeOfDay) {
    const auto count = [](const std::vector<u16>& pixels, platform::ColourRef colour) {
        const test::BitmapSurface probe(1, 1, colour);
        return std::count(pixels.begin(), pixels.end(), probe.pixels()[0]);
    };
    const std::vector<u16> plain = Written(0, 0);
    const std::vector<u16> day = Written(0, classic::kTextHalo);
    const std::vector<u16> night = Written(0, classic::kTextHalo, true);
    EXPECT_EQ(count(plain, test::kWhite), 0);
    EXPECT_GT(count(day, test::kWhite), 0);
    EXPECT_EQ(count(day, platform::RgbColour(64, 64, 64)), 0);
    EXPECT_GT(count(night, platform::RgbColour(64, 64, 64)), 0);
    EXPECT_EQ(count(night, test::kWhite), 0);
    // The text itself is drawn last, over the halo, in the caller's colour, which comes back.
    EXPECT_GT(count(day, kBlack), 0);
    BitmapSurface surface(80, 80, kBlue);
    surface.dc()->SetTextColour(kBlack);
    classic::DrawText(surface.dc(), kX, kY, u"Tahoma", 14, 0, 0, classic::kTextHalo, false, u"A");
    EXPECT_EQ(surface.dc()->TextColour(), kBlack);
}

}  // namespace
}  // namespace mv
