#include "platform/draw/memory_bitmap.h"

#include <gtest/gtest.h>

#include "platform/draw/gdi_draw.h"
#include "support/bitmap_surface.h"
#include "support/refused_nothrow_new.h"

namespace mv::platform {
namespace {

TEST(MemoryBitmap, IsMadeOnlyForSidesItCanHold) {
    struct Case {
        i32 width;
        i32 height;
        bool made;
    };
    for (const Case c : {Case{1, 1, true}, Case{kLargestBitmapSide, 1, true}, Case{0, 5, false},
                         Case{5, -1, false}, Case{kLargestBitmapSide + 1, 1, false},
                         Case{1, kLargestBitmapSide + 1, false}}) {
        const std::optional<MemoryBitmap> bitmap =
            CreateCompatibleBitmap(nullptr, c.width, c.height);
        EXPECT_EQ(bitmap.has_value(), c.made) << c.width << "x" << c.height;
        if (!bitmap) continue;
        EXPECT_EQ(bitmap->Width(), c.width);
        EXPECT_EQ(bitmap->Height(), c.height);
        EXPECT_EQ(bitmap->Pixels().pixels[0], 0) << "starts black";
    }
}

TEST(MemoryBitmap, WithoutMemoryIsNone) {
    test::nothrowNewsToRefusal = 1;
    EXPECT_FALSE(CreateCompatibleBitmap(nullptr, 64, 64));
    test::nothrowNewsToRefusal = 0;
    EXPECT_TRUE(CreateCompatibleBitmap(nullptr, 64, 64));
}

// Drawn off the screen, then copied: the pixels arrive in the target's layout.
TEST(MemoryBitmap, DrawsOffTheScreenAndCopiesOnto) {
    test::BitmapSurface screen(8, 8, RgbColour(0, 0, 0));
    std::optional<MemoryBitmap> bitmap = CreateCompatibleBitmap(screen.dc(), 4, 4);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->Pixels().redMask, screen.bitmap().redMask);
    const std::unique_ptr<DeviceContext> memory = CreateCompatibleDC(screen.dc());
    memory->SelectBitmap(bitmap->Get());
    ASSERT_TRUE(FillRect(memory.get(), Rect{1, 1, 3, 3}, RgbColour(255, 0, 0)));
    // Moved, the bitmap keeps its pixels where the context finds them.
    MemoryBitmap moved = std::move(*bitmap);
    memory->SelectBitmap(moved.Get());
    ASSERT_TRUE(BitBlt(screen.dc(), 4, 4, 4, 4, memory.get(), 0, 0));
    EXPECT_EQ(screen.At(5, 5), RgbColour(255, 0, 0));
    EXPECT_EQ(screen.At(4, 4), RgbColour(0, 0, 0));
}

}  // namespace
}  // namespace mv::platform
