#include "platform/fonts/gdi_draw_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/fonts/gdi_text.h"
#include "support/bitmap_surface.h"

namespace mv {
namespace {

using platform::Rect;
using test::BitmapSurface;

// The box (right and bottom out) of the pixels that are not white; none when all are.
std::optional<Rect> InkBox(const BitmapSurface& surface) {
    std::optional<Rect> box;
    const platform::Bitmap16& bitmap = surface.bitmap();
    for (i32 y = 0; y < bitmap.height; ++y) {
        for (i32 x = 0; x < bitmap.width; ++x) {
            if (surface.At(x, y) == platform::RgbColour(255, 255, 255)) continue;
            if (!box) box = Rect{x, y, x + 1, y + 1};
            box->left = std::min(box->left, x);
            box->top = std::min(box->top, y);
            box->right = std::max(box->right, x + 1);
            box->bottom = std::max(box->bottom, y + 1);
        }
    }
    return box;
}

TEST(GdiDrawText, CentresOneLineAcrossAndDownOrCutsItToTheRectangle) {
    BitmapSurface probe(8, 8);
    platform::Size extent;
    ASSERT_TRUE(platform::GetTextExtentExPoint(probe.dc(), u"Menu", 0, nullptr, {}, &extent));
    const struct {
        const char* name;
        u32 format;
        Rect rect;
    } cases[] = {
        {"centred",
         platform::kDtCenter | platform::kDtVCenter | platform::kDtSingleLine,
         {10, 10, 110, 70}},
        {"from the corner", 0, {10, 10, 110, 70}},
        {"overhanging",
         platform::kDtCenter | platform::kDtVCenter | platform::kDtSingleLine | platform::kDtNoClip,
         {50, 30, 60, 35}},
        {"cut",
         platform::kDtCenter | platform::kDtVCenter | platform::kDtSingleLine,
         {50, 30, 60, 35}},
    };
    std::optional<Rect> boxes[4];
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].name);
        BitmapSurface surface(120, 80);
        surface.dc()->SetBackgroundMode(platform::BackgroundMode::kTransparent);
        surface.dc()->SetTextAlign(
            platform::TextAlign{platform::TextAlignX::kRight, platform::TextAlignY::kBottom});
        EXPECT_EQ(platform::DrawText(surface.dc(), u"Menu", cases[i].rect, cases[i].format),
                  extent.cy);
        EXPECT_EQ(surface.dc()->TextAlignment().horizontal, platform::TextAlignX::kRight);
        boxes[i] = InkBox(surface);
        ASSERT_TRUE(boxes[i]);
    }
    // Centred: the ink's middle lies within a pixel of the rectangle's.
    EXPECT_LE(std::abs(boxes[0]->left + boxes[0]->right - 120), 2 + 1);
    EXPECT_GT(boxes[0]->left, boxes[1]->left);
    EXPECT_GT(boxes[0]->top, boxes[1]->top);
    EXPECT_LT(boxes[2]->left, 50);
    EXPECT_GE(boxes[3]->left, 50);
    EXPECT_LE(boxes[3]->bottom, 35);
    EXPECT_EQ(platform::DrawText(nullptr, u"Menu", Rect{0, 0, 9, 9}, 0), 0);
}

TEST(GdiDrawText, AnAmpersandUnderlinesTheNextCharacterAndTwoShowOne) {
    const struct {
        std::u16string_view text;
        std::u16string_view shown;
        std::ptrdiff_t underlined;
    } cases[] = {
        {u"plain", u"plain", -1}, {u"&File", u"File", 0}, {u"Fi&le", u"File", 2},
        {u"A&&B", u"A&B", -1},    {u"&&&x", u"&x", 1},    {u"end&", u"end", -1},
        {u"&", u"", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        const platform::PrefixedText prefixed = platform::StripPrefixes(c.text);
        EXPECT_EQ(prefixed.shown, c.shown);
        EXPECT_EQ(prefixed.underlined, c.underlined);
    }
    // Drawn, the prefixed text is the shown text with a line under the marked character, and
    // kDtNoPrefix draws the text as it is.
    BitmapSurface prefixed(120, 40);
    BitmapSurface shown(120, 40);
    BitmapSurface raw(120, 40);
    const Rect rect{5, 5, 115, 35};
    platform::DrawText(prefixed.dc(), u"A&B", rect, 0);
    platform::DrawText(shown.dc(), u"AB", rect, 0);
    platform::DrawText(raw.dc(), u"A&B", rect, platform::kDtNoPrefix);
    ASSERT_TRUE(InkBox(prefixed) && InkBox(shown) && InkBox(raw));
    EXPECT_EQ(InkBox(prefixed)->left, InkBox(shown)->left);
    EXPECT_GT(InkBox(prefixed)->bottom, InkBox(shown)->bottom);
    EXPECT_GT(InkBox(raw)->right, InkBox(shown)->right);
}

TEST(GdiDrawText, RightAlignedTextEndsAtTheRectanglesRightEdge) {
    BitmapSurface surface(120, 40);
    platform::Size extent;
    ASSERT_TRUE(platform::GetTextExtentExPoint(surface.dc(), u"Menu", 0, nullptr, {}, &extent));
    platform::DrawText(surface.dc(), u"Menu", Rect{5, 5, 100, 35}, platform::kDtRight);
    const std::optional<Rect> box = InkBox(surface);
    ASSERT_TRUE(box);
    EXPECT_LE(box->right, 100);
    EXPECT_GE(box->left, 100 - extent.cx);
}

TEST(GdiDrawText, LinesEndAtCarriageReturnLineFeedAndCalculatingMeasuresThemWithoutDrawing) {
    BitmapSurface probe(8, 8);
    platform::Size wide;
    platform::Size narrow;
    ASSERT_TRUE(platform::GetTextExtentExPoint(probe.dc(), u"Wider", 0, nullptr, {}, &wide));
    ASSERT_TRUE(platform::GetTextExtentExPoint(probe.dc(), u"ab", 0, nullptr, {}, &narrow));
    const struct {
        const char* name;
        std::u16string_view text;
        u32 format;
        i32 width;
        i32 lines;
    } cases[] = {
        {"one line", u"Wider", 0, wide.cx, 1},
        {"two lines, the wider first", u"Wider\r\nab", 0, wide.cx, 2},
        {"two lines, the wider last", u"ab\r\nWider", 0, wide.cx, 2},
        {"a lone line feed ends no line", u"ab\nab", 0, -1, 1},
        {"an empty last line", u"ab\r\n", 0, narrow.cx, 2},
        {"single line keeps the break in its line", u"ab\r\nab", platform::kDtSingleLine, -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BitmapSurface surface(120, 80);
        Rect rect{7, 9, 8, 10};
        const i32 height =
            platform::DrawText(surface.dc(), c.text, &rect, c.format | platform::kDtCalcRect);
        EXPECT_EQ(height, c.lines * wide.cy);
        EXPECT_EQ(rect.left, 7);
        EXPECT_EQ(rect.top, 9);
        EXPECT_EQ(rect.bottom, 9 + height);
        if (c.width >= 0) {
            EXPECT_EQ(rect.right, 7 + c.width);
        }
        EXPECT_FALSE(InkBox(surface));
    }
}

TEST(GdiDrawText, EachLineIsPlacedOnItsOwnAndTheAlignmentSetStaysAsItWas) {
    BitmapSurface both(120, 80);
    BitmapSurface first(120, 80);
    BitmapSurface second(120, 80);
    // The baseline alignment the map's labels set (24) plays no part and is left in place.
    const platform::TextAlign baseline{platform::TextAlignX::kLeft,
                                       platform::TextAlignY::kBaseline};
    both.dc()->SetTextAlign(baseline);
    const Rect rect{10, 10, 110, 70};
    const i32 height =
        platform::DrawText(both.dc(), u"Car\r\n14.12 09:30", rect, platform::kDtCenter);
    EXPECT_EQ(both.dc()->TextAlignment().vertical, platform::TextAlignY::kBaseline);
    const i32 lineHeight = platform::DrawText(first.dc(), u"Car", rect, platform::kDtCenter);
    platform::DrawText(second.dc(), u"14.12 09:30",
                       Rect{rect.left, rect.top + lineHeight, rect.right, rect.bottom},
                       platform::kDtCenter);
    EXPECT_EQ(height, 2 * lineHeight);
    for (i32 y = 0; y < 80; ++y) {
        for (i32 x = 0; x < 120; ++x) {
            const bool inSecond = y >= rect.top + lineHeight;
            ASSERT_EQ(both.At(x, y), (inSecond ? second : first).At(x, y)) << x << "," << y;
        }
    }
    // Without kDtNoClip the second line is cut at the rectangle's bottom; with it, it is not.
    BitmapSurface cut(120, 80);
    BitmapSurface whole(120, 80);
    const Rect low{10, 10, 110, 10 + lineHeight + 3};
    platform::DrawText(cut.dc(), u"Car\r\ngjq", low, 0);
    platform::DrawText(whole.dc(), u"Car\r\ngjq", low, platform::kDtNoClip);
    ASSERT_TRUE(InkBox(cut) && InkBox(whole));
    EXPECT_LE(InkBox(cut)->bottom, low.bottom);
    EXPECT_GT(InkBox(whole)->bottom, low.bottom);
}

}  // namespace
}  // namespace mv
