#include "platform/draw/gdi_blit.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/draw/gdi_draw.h"
#include "support/bitmap_surface.h"

namespace mv {
namespace {

using test::BitmapSurface;

TEST(GdiBitBlt, CopiesAsTheyWereWithinOneBitmapAndCutToBoth) {
    const struct {
        const char* name;
        i32 x, y, width, height, sourceX, sourceY;
        std::vector<u16> expected;  // the numbered 4 x 4 bitmap after copying onto itself
    } cases[] = {
        {"down and right", 1, 1, 3, 3, 0, 0, {1, 2, 3, 4, 5, 1, 2, 3, 9, 5, 6, 7, 13, 9, 10, 11}},
        {"up and left",
         0,
         0,
         3,
         3,
         1,
         1,
         {6, 7, 8, 4, 10, 11, 12, 8, 14, 15, 16, 12, 13, 14, 15, 16}},
        {"cut where the target and the source leave the bitmap",
         -1,
         2,
         4,
         4,
         0,
         0,
         {1, 2, 3, 4, 5, 6, 7, 8, 2, 3, 4, 12, 6, 7, 8, 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BitmapSurface bitmap(4, 4);
        bitmap.FillNumbered();
        EXPECT_TRUE(platform::BitBlt(bitmap.dc(), c.x, c.y, c.width, c.height, bitmap.dc(),
                                     c.sourceX, c.sourceY));
        EXPECT_EQ(bitmap.pixels(), c.expected);
    }
    platform::DeviceContext bare;
    BitmapSurface bitmap(4, 4);
    EXPECT_FALSE(platform::BitBlt(&bare, 0, 0, 4, 4, bitmap.dc(), 0, 0));
    EXPECT_FALSE(platform::BitBlt(bitmap.dc(), 0, 0, 4, 4, nullptr, 0, 0));
}

TEST(GdiStretchBlt, EachTargetPixelTakesTheSourcePixelUnderItsCentre) {
    const struct {
        const char* name;
        i32 x, y, width, height;
        i32 sourceX, sourceY, sourceWidth, sourceHeight;
        std::vector<u16> expected;  // the 4 x 4 target, 0 where nothing was copied
    } cases[] = {
        {"doubled", 0, 0, 4, 4, 0, 0, 2, 2, {1, 1, 2, 2, 1, 1, 2, 2, 5, 5, 6, 6, 5, 5, 6, 6}},
        {"halved", 0, 0, 2, 2, 0, 0, 4, 4, {6, 8, 0, 0, 14, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"same size is a plain copy from an offset",
         1,
         1,
         2,
         2,
         2,
         2,
         2,
         2,
         {0, 0, 0, 0, 0, 11, 12, 0, 0, 15, 16, 0, 0, 0, 0, 0}},
        {"stretched one way, squeezed the other",
         0,
         0,
         4,
         1,
         0,
         0,
         2,
         4,
         {9, 9, 10, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"cut at the target's edges",
         -2,
         -2,
         4,
         4,
         0,
         0,
         4,
         4,
         {11, 12, 0, 0, 15, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"source pixels outside the source leave the target",
         0,
         0,
         2,
         2,
         3,
         3,
         2,
         2,
         {16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"an empty size copies nothing", 0, 0, 0, 4, 0, 0, 4, 4, std::vector<u16>(16, 0)},
        {"a negative source size copies nothing", 0, 0, 4, 4, 3, 3, -4, -4,
         std::vector<u16>(16, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BitmapSurface source(4, 4);
        source.FillNumbered();
        BitmapSurface target(4, 4, platform::RgbColour(0, 0, 0));
        EXPECT_TRUE(platform::StretchBlt(target.dc(), c.x, c.y, c.width, c.height, source.dc(),
                                         c.sourceX, c.sourceY, c.sourceWidth, c.sourceHeight));
        EXPECT_EQ(target.pixels(), c.expected);
    }
}

TEST(GdiStretchBlt, HugeRectanglesAreCutWithoutOverflow) {
    constexpr i32 kMax = std::numeric_limits<i32>::max();
    BitmapSurface source(4, 4);
    source.FillNumbered();
    BitmapSurface target(4, 4, platform::RgbColour(0, 0, 0));
    // The target's pixels lie in the middle of a rectangle 2^31 wide that the source stretches
    // over: they all show the source's middle pixel (2, 2).
    EXPECT_TRUE(platform::StretchBlt(target.dc(), -(1 << 30), -(1 << 30), kMax, kMax, source.dc(),
                                     0, 0, 4, 4));
    EXPECT_EQ(target.pixels(), std::vector<u16>(16, 11));
    // Squeezed the other way every target pixel reads far beyond the source.
    EXPECT_TRUE(platform::StretchBlt(target.dc(), 0, 0, 4, 4, source.dc(), 0, 0, kMax, kMax));
    EXPECT_EQ(target.pixels(), std::vector<u16>(16, 11));
}

TEST(GdiStretchBlt, CopyWithinOneBitmapReadsThePixelsAsTheyWere) {
    BitmapSurface bitmap(4, 4);
    bitmap.FillNumbered();
    EXPECT_TRUE(platform::StretchBlt(bitmap.dc(), 0, 0, 4, 4, bitmap.dc(), 0, 0, 2, 2));
    EXPECT_EQ(bitmap.pixels(), (std::vector<u16>{1, 1, 2, 2, 1, 1, 2, 2, 5, 5, 6, 6, 5, 5, 6, 6}));
}

TEST(GdiStretchBlt, NeedsTwoBitmaps) {
    BitmapSurface bitmap(4, 4);
    platform::DeviceContext bare;
    EXPECT_FALSE(platform::StretchBlt(&bare, 0, 0, 4, 4, bitmap.dc(), 0, 0, 4, 4));
    EXPECT_FALSE(platform::StretchBlt(bitmap.dc(), 0, 0, 4, 4, &bare, 0, 0, 4, 4));
    EXPECT_FALSE(platform::StretchBlt(nullptr, 0, 0, 4, 4, bitmap.dc(), 0, 0, 4, 4));
    EXPECT_FALSE(platform::StretchBlt(bitmap.dc(), 0, 0, 4, 4, nullptr, 0, 0, 4, 4));
}

TEST(GdiTransparentImage, LeavesOutTheKeyColourAsThePixelsHoldIt) {
    // A 2 x 1 source of magenta and blue, stretched onto a white 4 x 2 target.
    BitmapSurface source(2, 1);
    source.Fill(0xFF00FF);
    platform::SetPixel(source.dc(), 1, 0, platform::RgbColour(0, 0, 255));
    BitmapSurface target(4, 2);
    EXPECT_TRUE(
        platform::TransparentImage(target.dc(), 0, 0, 4, 2, source.dc(), 0, 0, 2, 1, 0xFF00FF));
    EXPECT_EQ(target.Picture(platform::RgbColour(255, 255, 255)),
              (std::vector<std::string>{"##..", "##.."}));
    // A key that differs only in the bits the 5-6-5 pixels drop is the same key.
    BitmapSurface again(4, 2);
    EXPECT_TRUE(
        platform::TransparentImage(again.dc(), 0, 0, 4, 2, source.dc(), 0, 0, 2, 1, 0xFC03FC));
    EXPECT_EQ(again.pixels(), target.pixels());
    EXPECT_FALSE(platform::TransparentImage(target.dc(), 0, 0, 4, 2, nullptr, 0, 0, 2, 1, 0));
}

}  // namespace
}  // namespace mv
