#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw/gdi_draw.h"
#include "platform/draw/gdi_raster_blit.h"
#include "platform/draw/monochrome_bitmap.h"
#include "platform/draw/stock_objects.h"
#include "platform/fonts/gdi_text.h"
#include "support/bitmap_surface.h"

namespace mv {
namespace {

using platform::BlitOperation;
using test::BitmapSurface;

constexpr platform::ColourRef kWhite = platform::RgbColour(255, 255, 255);
constexpr platform::ColourRef kBlack = platform::RgbColour(0, 0, 0);
// Kept exactly by 5-6-5 pixels.
constexpr platform::ColourRef kCyan = platform::RgbColour(0, 255, 255);

// A monochrome bitmap with a context drawing on it.
struct Mask {
    explicit Mask(i32 width, i32 height)
        : bitmap(platform::CreateMonochromeBitmap(width, height)),
          dc(platform::CreateCompatibleDC(nullptr)) {
        dc->SelectBitmap(bitmap->Get());
    }
    // Rows of '1' and '0'.
    std::vector<std::string> Bits() const {
        const platform::Bitmap16& b = bitmap->Pixels();
        std::vector<std::string> rows;
        for (i32 y = 0; y < b.height; ++y) {
            std::string row;
            for (i32 x = 0; x < b.width; ++x)
                row += b.pixels[y * b.width + x] == 1   ? '1'
                       : b.pixels[y * b.width + x] == 0 ? '0'
                                                        : '?';
            rows.push_back(row);
        }
        return rows;
    }
    void Set(const std::vector<std::string>& rows) {
        platform::Bitmap16* b = bitmap->Get();
        for (i32 y = 0; y < b->height; ++y) {
            for (i32 x = 0; x < b->width; ++x)
                b->pixels[y * b->width + x] = rows[y][x] == '1' ? 1 : 0;
        }
    }

    std::optional<platform::MemoryBitmap> bitmap;
    std::unique_ptr<platform::DeviceContext> dc;
};

TEST(MonochromeBitmap, StartsBlackAndDrawingSetsOneForWhiteAndZeroForBlack) {
    Mask mask(6, 4);
    ASSERT_TRUE(mask.bitmap);
    EXPECT_TRUE(platform::IsMonochrome(mask.bitmap->Pixels()));
    EXPECT_EQ(mask.Bits(), (std::vector<std::string>{"000000", "000000", "000000", "000000"}));
    platform::FillRect(mask.dc.get(), {0, 0, 6, 4}, platform::kStockWhiteBrush);
    mask.dc->SelectPen(platform::kStockNullPen);
    mask.dc->SelectBrush(platform::kStockBlackBrush);
    platform::Rectangle(mask.dc.get(), 1, 1, 4, 3);
    EXPECT_EQ(mask.Bits(), (std::vector<std::string>{"111111", "100011", "100011", "111111"}))
        << "the null pen leaves the outline out, the black brush clears the inside";
    EXPECT_FALSE(platform::CreateMonochromeBitmap(0, 4));
    EXPECT_FALSE(platform::CreateMonochromeBitmap(4, platform::kLargestBitmapSide + 1));
}

TEST(MonochromeBitmap, TextDrawsWholeBitsOnly) {
    Mask mask(40, 24);
    mask.dc->SetTextColour(kWhite);
    mask.dc->SetBackgroundMode(platform::BackgroundMode::kTransparent);
    mask.dc->SelectFont(platform::CreateFont(u"Arial", -20));
    platform::ExtTextOut(mask.dc.get(), 2, 0, {}, nullptr, u"W");
    const std::vector<std::string> bits = mask.Bits();
    std::size_t ones = 0;
    for (const std::string& row : bits) {
        EXPECT_EQ(row.find('?'), std::string::npos) << row;
        ones += static_cast<std::size_t>(std::count(row.begin(), row.end(), '1'));
    }
    EXPECT_GT(ones, 20u);
}

TEST(RasterBlit, CombinesMonochromeBitmapsByTheOperation) {
    const std::vector<std::string> source{"0011", "0101"};
    const std::vector<std::string> target{"0101", "0011"};
    const struct {
        BlitOperation operation;
        std::vector<std::string> expected;
    } cases[] = {
        {BlitOperation::kSourceCopy, {"0011", "0101"}},
        {BlitOperation::kSourceAnd, {"0001", "0001"}},
        {BlitOperation::kSourcePaint, {"0111", "0111"}},
    };
    for (const auto& c : cases) {
        Mask from(4, 2), to(4, 2);
        from.Set(source);
        to.Set(target);
        EXPECT_TRUE(platform::BitBlt(to.dc.get(), 0, 0, 4, 2, from.dc.get(), 0, 0, c.operation));
        EXPECT_EQ(to.Bits(), c.expected) << static_cast<u32>(c.operation);
    }
}

TEST(RasterBlit, AMonochromeSourceTakesTheTargetsTextColourForZeroAndBackgroundForOne) {
    Mask from(3, 1);
    from.Set({"101"});
    BitmapSurface to(3, 1, kCyan);
    to.dc()->SetTextColour(kWhite);
    to.dc()->SetBackgroundColour(kBlack);
    // The mask's ones cut holes, then take the colour: the glyph pixels alone change.
    EXPECT_TRUE(
        platform::BitBlt(to.dc(), 0, 0, 3, 1, from.dc.get(), 0, 0, BlitOperation::kSourceAnd));
    EXPECT_EQ(to.At(0, 0), kBlack);
    EXPECT_EQ(to.At(1, 0), kCyan) << "0 bits keep the target";
    to.dc()->SetTextColour(kBlack);
    to.dc()->SetBackgroundColour(platform::RgbColour(255, 0, 0));
    EXPECT_TRUE(
        platform::BitBlt(to.dc(), 0, 0, 3, 1, from.dc.get(), 0, 0, BlitOperation::kSourcePaint));
    EXPECT_EQ(to.At(0, 0), platform::RgbColour(255, 0, 0));
    EXPECT_EQ(to.At(1, 0), kCyan);
    EXPECT_EQ(to.At(2, 0), platform::RgbColour(255, 0, 0));
}

TEST(RasterBlit, AColourSourceGivesOneWhereItHasItsBackgroundColour) {
    BitmapSurface from(3, 1, kBlack);
    platform::SetPixel(from.dc(), 1, 0, platform::RgbColour(0, 0, 255));
    from.dc()->SetBackgroundColour(platform::RgbColour(0, 0, 255));
    Mask to(3, 1);
    EXPECT_TRUE(
        platform::BitBlt(to.dc.get(), 0, 0, 3, 1, from.dc(), 0, 0, BlitOperation::kSourceCopy));
    EXPECT_EQ(to.Bits(), (std::vector<std::string>{"010"}));
}

TEST(RasterBlit, IsCutToBothBitmapsAndReadsAnOverlapAsItWas) {
    Mask mask(4, 1);
    mask.Set({"1100"});
    EXPECT_TRUE(platform::BitBlt(mask.dc.get(), 1, 0, 4, 1, mask.dc.get(), 0, 0,
                                 BlitOperation::kSourcePaint));
    EXPECT_EQ(mask.Bits(), (std::vector<std::string>{"1110"}));
    EXPECT_TRUE(platform::BitBlt(mask.dc.get(), -3, 0, 8, 1, mask.dc.get(), 0, 0,
                                 BlitOperation::kSourceCopy));
    EXPECT_EQ(mask.Bits(), (std::vector<std::string>{"0110"})) << "from column 3 on";
    platform::DeviceContext none;
    EXPECT_FALSE(
        platform::BitBlt(&none, 0, 0, 1, 1, mask.dc.get(), 0, 0, BlitOperation::kSourceCopy));
}

}  // namespace
}  // namespace mv
