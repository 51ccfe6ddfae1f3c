#include <gtest/gtest.h>

#include <algorithm>

#include "platform/draw/gdi_draw.h"
#include "platform/text/text.h"
#include "support/bitmap_surface.h"
#include "support/scoped_env.h"
#include "ui/lang/image_cache.h"
#include "ui/menus/menu_control.h"
#include "ui/menus/menu_font_selector.h"
#include "ui/menus/ui_scale.h"

namespace mv {
namespace {

using platform::Rect;
using test::BitmapSurface;

// Colours that the 5-6-5 pixels hold exactly.
constexpr platform::ColourRef kGrey = 0x848284;
constexpr platform::ColourRef kBlack = 0;
constexpr platform::ColourRef kWhite = 0xFFFFFF;
constexpr platform::ColourRef kIconBlue = 0xFF0000;

TEST(MenuDrawing, IconsScaleWithTheScreensSmallerSideInSteps) {
    const struct {
        i32 width, height;
        f64 scale;
    } cases[] = {
        {240, 320, 1.0}, {320, 240, 1.0},  {480, 640, 2.0}, {176, 220, 2.0 / 3.0},
        {419, 800, 1.0}, {420, 800, 2.0},  {120, 160, 0.5}, {80, 100, 1.0 / 3.0},
        {60, 100, 0.25}, {30, 100, 0.125}, {0, 100, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_DOUBLE_EQ(UiScaleForScreen(c.width, c.height), c.scale);
    }
    const test::ScopedEnv screen("MARAVEL_SCREEN", "480x640");
    EXPECT_DOUBLE_EQ(GetUiScale(), 2.0);
    EXPECT_EQ(RoundDouble(2.5), 3);
    EXPECT_EQ(RoundDouble(-2.5), -3);
}

TEST(MenuDrawing, FontHeightsAreCutTowardZero) {
    EXPECT_EQ(MenuFontSelector::FontHeight(14, 96), -18);
    EXPECT_EQ(MenuFontSelector::FontHeight(9, 192), -24);
    EXPECT_EQ(MenuFontSelector::FontHeight(0, 96), 0);
    EXPECT_EQ(MenuFontSelector::FontHeight(-14, 96), 18);
    EXPECT_EQ(MenuFontSelector::FontHeight(2'000'000'000, 96), -2'147'483'647 - 1);
}

// Counts the pixels of `colour` in `rect` of the surface.
int CountIn(const BitmapSurface& surface, const Rect& rect, platform::ColourRef colour) {
    int count = 0;
    for (i32 y = rect.top; y < rect.bottom; ++y) {
        for (i32 x = rect.left; x < rect.right; ++x)
            count += surface.At(x, y) == colour;
    }
    return count;
}

// Counts the pixels in `rect` that are not `colour`: the ink on a black button.
int InkIn(const BitmapSurface& surface, const Rect& rect, platform::ColourRef colour = kBlack) {
    return (rect.right - rect.left) * (rect.bottom - rect.top) - CountIn(surface, rect, colour);
}

class MenuControlDrawing : public ::testing::Test {
protected:
    MenuControl Plain(const Rect& rect, std::u16string text, std::u16string skinClass = u"text") {
        MenuControl control(nullptr, rect, nullptr, nullptr, MenuControlKind::kItem,
                            MenuControlTexts{.name = u"item",
                                             .text = std::move(text),
                                             .image = u"",
                                             .skinClass = std::move(skinClass),
                                             .lang = u"",
                                             .nextMenu = u""});
        control.SetColors(kBlack, kBlack, kWhite, kWhite, 9);
        return control;
    }
    void Draw(MenuControl& control, bool pressed) {
        control.Draw(surface.dc(), memory.get(), pressed, 0, 0);
    }

    test::ScopedEnv screen{"MARAVEL_SCREEN", "240x320"};
    BitmapSurface surface{120, 80, kGrey};
    std::unique_ptr<platform::DeviceContext> memory = platform::CreateCompatibleDC(surface.dc());
};

TEST_F(MenuControlDrawing, APlainButtonIsARoundedRectangleWithItsCaptionInTheComplement) {
    MenuControl control = Plain(Rect{10, 10, 110, 70}, u"Go");
    Draw(control, false);
    EXPECT_EQ(surface.At(10, 10), kGrey);
    EXPECT_EQ(surface.At(60, 12), kBlack);
    EXPECT_EQ(surface.At(12, 40), kBlack);
    const int ink = InkIn(surface, Rect{20, 15, 100, 65});
    EXPECT_GT(ink, 10);
    // The caption is in the middle third, across and down.
    EXPECT_EQ(InkIn(surface, Rect{43, 30, 77, 50}), ink);
}

TEST_F(MenuControlDrawing, ThePressedLookHasAFocusFrameAndEveryLookIsDrawnOnce) {
    MenuControl control = Plain(Rect{10, 10, 110, 70}, u"");
    Draw(control, true);
    // The frame: 100 / 16 = 6 pixels in from the left, in the text colour.
    EXPECT_EQ(surface.At(16, 40), kWhite);
    EXPECT_EQ(surface.At(15, 40), kBlack);
    ASSERT_TRUE(control.GetLook(true).picture);
    EXPECT_FALSE(control.GetLook(false).picture);
    const std::vector<u16> first = surface.pixels();

    // A second paint copies the picture: new colours and a changed background do not show.
    control.SetColors(kGrey, kGrey, kBlack, kBlack, 9);
    surface.Fill(kIconBlue);
    Draw(control, true);
    EXPECT_EQ(CountIn(surface, Rect{10, 10, 110, 70}, kIconBlue), 0);
    EXPECT_EQ(surface.At(16, 40), kWhite);
    EXPECT_EQ(surface.At(10, 10), kGrey);
    // A copy of the control draws afresh.
    MenuControl copy(control);
    EXPECT_FALSE(copy.GetLook(true).picture);
    EXPECT_EQ(first.size(), surface.pixels().size());
}

TEST_F(MenuControlDrawing, AnEmptyOrInvertedCellDrawsNothing) {
    for (const Rect& rect : {Rect{10, 10, 10, 70}, Rect{50, 10, 20, 70}, Rect{1, 1, 0, 0}}) {
        MenuControl control = Plain(rect, u"Gone");
        Draw(control, true);
        EXPECT_FALSE(control.GetLook(true).picture);
        EXPECT_EQ(CountIn(surface, Rect{0, 0, 120, 80}, kGrey), 120 * 80);
    }
}

TEST_F(MenuControlDrawing, ACaptionTakesMoreLinesAtBlanksAndAWideWordShrinksOrIsCut) {
    struct Ink {
        int rows = 0;
        i32 left = 0;
        i32 right = 0;
    };
    const auto inkOf = [&](std::u16string text, const Rect& rect) {
        surface.Fill(kGrey);
        MenuControl control = Plain(rect, std::move(text));
        Draw(control, false);
        Ink ink{.rows = 0, .left = rect.right, .right = rect.left};
        // Ink is what is neither the button nor the background round its corners.
        for (i32 y = rect.top; y < rect.bottom; ++y) {
            bool inked = false;
            for (i32 x = rect.left; x < rect.right; ++x) {
                if (surface.At(x, y) == kBlack || surface.At(x, y) == kGrey) continue;
                inked = true;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x + 1);
            }
            ink.rows += inked;
        }
        return ink;
    };
    const int one = inkOf(u"Wide", Rect{0, 0, 120, 80}).rows;
    EXPECT_GT(one, 4);
    EXPECT_GE(inkOf(u"Wide Wide", Rect{0, 0, 60, 80}).rows, 2 * one);
    // A word wider than the cell stays on one line in a smaller font, inside the caption's
    // insets; one too wide even for the smallest font is cut there.
    for (const std::u16string_view word : {u"Landstrasse", u"WWWWWWWWWWWWWWWWWWWW"}) {
        SCOPED_TRACE(platform::Utf16ToUtf8(word));
        const Ink ink = inkOf(std::u16string(word), Rect{0, 0, 60, 80});
        EXPECT_GT(ink.rows, one / 2);
        EXPECT_LT(ink.rows, one);
        EXPECT_GE(ink.left, 4);
        EXPECT_LE(ink.right, 56);
    }
}

TEST_F(MenuControlDrawing, CaptionLinesTallerThanTheCellShrinkOrAreCutInsideIt) {
    const struct {
        std::u16string_view text;
        Rect rect;
    } cases[] = {
        {u"Route from here", Rect{0, 0, 80, 30}},
        {u"Маршрут отсюда", Rect{0, 0, 80, 30}},
        {u"one two three four five six", Rect{0, 0, 60, 40}},
        {u"Show all of the list of the places", Rect{0, 0, 118, 26}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::Utf16ToUtf8(c.text));
        surface.Fill(kGrey);
        MenuControl control = Plain(c.rect, std::u16string(c.text));
        Draw(control, false);
        // Within the caption's insets, and past the button's rounded corners.
        const Rect inner{c.rect.left + 10, c.rect.top + 5, c.rect.right - 10, c.rect.bottom - 5};
        EXPECT_GT(InkIn(surface, inner), 10);
        EXPECT_EQ(InkIn(surface, Rect{inner.left, c.rect.top, inner.right, inner.top}), 0);
        EXPECT_EQ(InkIn(surface, Rect{inner.left, inner.bottom, inner.right, c.rect.bottom}), 0);
    }
}

// An icon registered as "icon": 10 x 10, magenta round a blue 6 x 6 middle.
class IconDrawing : public MenuControlDrawing {
protected:
    IconDrawing() { cache.RegisterImageFilePair(u"icon", "icon", "icon"); }
    static std::optional<platform::MemoryBitmap> LoadIcon(const std::filesystem::path&) {
        std::optional<platform::MemoryBitmap> icon =
            platform::CreateCompatibleBitmap(nullptr, 10, 10);
        const std::unique_ptr<platform::DeviceContext> dc = platform::CreateCompatibleDC(nullptr);
        dc->SelectBitmap(icon->Get());
        platform::FillRect(dc.get(), Rect{0, 0, 10, 10}, 0xFF00FF);
        platform::FillRect(dc.get(), Rect{2, 2, 8, 8}, kIconBlue);
        return icon;
    }
    MenuControl WithIcon(const Rect& rect, std::u16string text) {
        MenuControl control(&cache, rect, nullptr, nullptr, MenuControlKind::kItem,
                            MenuControlTexts{.name = u"icon",
                                             .text = std::move(text),
                                             .image = u"",
                                             .skinClass = u"",
                                             .lang = u"",
                                             .nextMenu = u""});
        control.SetColors(kBlack, kBlack, kWhite, kWhite, 9);
        return control;
    }

    ImageCache cache{LoadIcon};
};

TEST_F(IconDrawing, AnIconWithoutTextIsDrawnAloneInTheMiddleWithoutItsKeyColour) {
    MenuControl control = WithIcon(Rect{10, 10, 110, 70}, u"");
    Draw(control, false);
    EXPECT_EQ(CountIn(surface, Rect{0, 0, 120, 80}, kIconBlue), 36);
    EXPECT_EQ(CountIn(surface, Rect{57, 37, 63, 43}, kIconBlue), 36);
    EXPECT_EQ(CountIn(surface, Rect{0, 0, 120, 80}, 0xFF00FF), 0);
    // Not even the name under it.
    EXPECT_EQ(CountIn(surface, Rect{0, 0, 120, 80}, kWhite), 0);
}

TEST_F(IconDrawing, OnALargeScreenTheIconDoublesAndItsCaptionGoesUnderIt) {
    const test::ScopedEnv large("MARAVEL_SCREEN", "480x640");
    MenuControl control = WithIcon(Rect{0, 0, 120, 80}, u"Go");
    Draw(control, false);
    EXPECT_EQ(CountIn(surface, Rect{0, 0, 120, 80}, kIconBlue), 144);
    i32 iconBottom = 0;
    i32 inkTop = 80;
    for (i32 y = 0; y < 80; ++y) {
        if (CountIn(surface, Rect{0, y, 120, y + 1}, kIconBlue) > 0) iconBottom = y;
        if (CountIn(surface, Rect{0, y, 120, y + 1}, kWhite) > 0) inkTop = std::min(inkTop, y);
    }
    EXPECT_GT(inkTop, iconBottom);
}

}  // namespace
}  // namespace mv
