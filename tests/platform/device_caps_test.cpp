#include "platform/draw/device_caps.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/draw/memory_bitmap.h"
#include "support/scoped_env.h"

namespace mv {
namespace {

using platform::Rect;

TEST(DeviceCaps, PixelsPerInchAreTheScreens) {
    const struct {
        std::optional<std::string> dpi;
        i32 expected;
    } cases[] = {{std::nullopt, 96}, {"192", 192}, {"131", 131}, {"-5", 96}};
    platform::DeviceContext dc;
    for (const auto& c : cases) {
        const test::ScopedEnv env("MARAVEL_DPI", c.dpi);
        EXPECT_EQ(platform::GetDeviceCaps(&dc, platform::kLogPixelsX), c.expected);
        EXPECT_EQ(platform::GetDeviceCaps(nullptr, platform::kLogPixelsY), c.expected);
    }
    EXPECT_EQ(platform::GetDeviceCaps(&dc, 12), 0);
}

TEST(DeviceCaps, TheClipBoxIsTheBitmapsPixels) {
    const std::unique_ptr<platform::DeviceContext> dc = platform::CreateCompatibleDC(nullptr);
    Rect box{1, 2, 3, 4};
    EXPECT_EQ(platform::GetClipBox(dc.get(), &box), platform::kNullRegion);
    EXPECT_EQ(box.right - box.left, 0);
    EXPECT_FALSE(platform::RectVisible(dc.get(), Rect{0, 0, 10, 10}));
    EXPECT_EQ(platform::GetClipBox(nullptr, &box), platform::kRegionError);
    EXPECT_EQ(platform::GetClipBox(dc.get(), nullptr), platform::kRegionError);

    std::optional<platform::MemoryBitmap> bitmap =
        platform::CreateCompatibleBitmap(dc.get(), 240, 320);
    ASSERT_TRUE(bitmap);
    dc->SelectBitmap(bitmap->Get());
    ASSERT_EQ(platform::GetClipBox(dc.get(), &box), platform::kSimpleRegion);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.right, 240);
    EXPECT_EQ(box.bottom, 320);

    const struct {
        Rect rect;
        bool visible;
    } cases[] = {
        {{10, 10, 20, 20}, true},     {{-10, -10, 1, 1}, true},    {{-10, -10, 0, 0}, false},
        {{239, 319, 300, 400}, true}, {{240, 0, 300, 10}, false},  {{0, 320, 10, 330}, false},
        {{20, 20, 10, 30}, false},    {{-5, 100, 500, 101}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::RectVisible(dc.get(), c.rect), c.visible)
            << c.rect.left << "," << c.rect.top << "," << c.rect.right << "," << c.rect.bottom;
    }
}

}  // namespace
}  // namespace mv
