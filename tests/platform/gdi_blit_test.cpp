#include "platform/gdi_blit.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "support/bitmap_surface.h"

namespace mv {
namespace {

using test::BitmapSurface;

// A bitmap whose pixels are numbered 1, 2, 3... row by row, so that every copied pixel shows
// where it came from.
class NumberedBitmap {
public:
    NumberedBitmap(i32 width, i32 height)
        : pixels_(static_cast<std::size_t>(width) * height), bitmap_{pixels_.data(), width,
                                                                     height,         0xF800,
                                                                     0x07E0,         0x001F} {
        for (std::size_t i = 0; i < pixels_.size(); ++i)
            pixels_[i] = static_cast<u16>(i + 1);
        dc_.SelectBitmap(&bitmap_);
    }

    platform::HDC dc() { return &dc_; }
    const std::vector<u16>& pixels() const { return pixels_; }

private:
    std::vector<u16> pixels_;
    platform::Bitmap16 bitmap_;
    platform::DeviceContext dc_;
};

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
        NumberedBitmap source(4, 4);
        BitmapSurface target(4, 4, platform::RgbColour(0, 0, 0));
        EXPECT_TRUE(platform::StretchBlt(target.dc(), c.x, c.y, c.width, c.height, source.dc(),
                                         c.sourceX, c.sourceY, c.sourceWidth, c.sourceHeight));
        EXPECT_EQ(target.pixels(), c.expected);
    }
}

TEST(GdiStretchBlt, HugeRectanglesAreCutWithoutOverflow) {
    constexpr i32 kMax = std::numeric_limits<i32>::max();
    NumberedBitmap source(4, 4);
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
    NumberedBitmap bitmap(4, 4);
    EXPECT_TRUE(platform::StretchBlt(bitmap.dc(), 0, 0, 4, 4, bitmap.dc(), 0, 0, 2, 2));
    EXPECT_EQ(bitmap.pixels(), (std::vector<u16>{1, 1, 2, 2, 1, 1, 2, 2, 5, 5, 6, 6, 5, 5, 6, 6}));
}

TEST(GdiStretchBlt, NeedsTwoBitmaps) {
    NumberedBitmap bitmap(4, 4);
    platform::DeviceContext bare;
    EXPECT_FALSE(platform::StretchBlt(&bare, 0, 0, 4, 4, bitmap.dc(), 0, 0, 4, 4));
    EXPECT_FALSE(platform::StretchBlt(bitmap.dc(), 0, 0, 4, 4, &bare, 0, 0, 4, 4));
    EXPECT_FALSE(platform::StretchBlt(nullptr, 0, 0, 4, 4, bitmap.dc(), 0, 0, 4, 4));
    EXPECT_FALSE(platform::StretchBlt(bitmap.dc(), 0, 0, 4, 4, nullptr, 0, 0, 4, 4));
}

}  // namespace
}  // namespace mv
