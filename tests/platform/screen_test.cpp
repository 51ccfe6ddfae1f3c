#include "platform/window/screen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/draw/gdi_draw.h"
#include "platform/draw/screen_metrics.h"
#include "support/golden_image.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

using platform::RgbColour;

TEST(Screen, SizeComesFromTheEnvironment) {
    const struct {
        std::optional<std::string> value;
        std::optional<platform::Size> size;
    } cases[] = {
        {std::nullopt, platform::Size{240, 320}},
        {"", platform::Size{240, 320}},
        {"480x640", platform::Size{480, 640}},
        {"640X480", platform::Size{640, 480}},
        {"1x4096", platform::Size{1, 4096}},
        // Anything else is no size at all, not a default the user did not ask for.
        {"abc", std::nullopt},
        {"0x0", std::nullopt},
        {"240x-320", std::nullopt},
        {"100000x100000", std::nullopt},
        {"480", std::nullopt},
        {"480x", std::nullopt},
        {"x640", std::nullopt},
        {"0x640", std::nullopt},
        {"-480x640", std::nullopt},
        {"+480x640", std::nullopt},
        {"480x640x2", std::nullopt},
        {"480 x 640", std::nullopt},
        {"4097x100", std::nullopt},
        {"99999999999x100", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.value_or("(unset)"));
        const test::ScopedEnv env("MARAVEL_SCREEN", c.value);
        const std::optional<platform::Size> size = platform::ScreenSize();
        ASSERT_EQ(size.has_value(), c.size.has_value());
        if (!size) continue;
        EXPECT_EQ(size->cx, c.size->cx);
        EXPECT_EQ(size->cy, c.size->cy);
    }
}

TEST(Screen, DotsPerInchComeFromTheEnvironment) {
    const struct {
        std::optional<std::string> value;
        i32 dpi;
    } cases[] = {
        {std::nullopt, 96},
        {"120", 120},
        {"2000", 2000},
        {"1", 1},
        // Anything else gives the default.
        {"", 96},
        {"0", 96},
        {"-120", 96},
        {"+120", 96},
        {"2001", 96},
        {"120dpi", 96},
        {" 120", 96},
        {"12.5", 96},
        {"99999999999", 96},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.value_or("(unset)"));
        const test::ScopedEnv env("MARAVEL_DPI", c.value);
        EXPECT_EQ(platform::ScreenDpi(), c.dpi);
        EXPECT_EQ(platform::ScreenPixelsPerMillimetre(), c.dpi * 0.03937007874015748);
    }
}

TEST(Screen, SizesAreHeldToWhatAFramebufferCanBe) {
    const platform::Screen tiny(platform::Size{0, -5});
    EXPECT_EQ(tiny.Width(), 1);
    EXPECT_EQ(tiny.Height(), 1);
    const platform::Screen huge(platform::Size{100000, 3});
    EXPECT_EQ(huge.Width(), 4096);
    EXPECT_EQ(huge.Height(), 3);
}

TEST(Screen, ContextsDrawOnTheFramebufferEachWithItsOwnState) {
    platform::Screen screen(platform::Size{8, 6});
    const platform::Bitmap16& pixels = screen.Pixels();
    EXPECT_EQ(pixels.redMask, 0xF800);
    EXPECT_EQ(pixels.greenMask, 0x07E0);
    EXPECT_EQ(pixels.blueMask, 0x001F);
    EXPECT_EQ(pixels.pixels[0], 0);  // black at first

    const auto first = screen.GetDC();
    const auto second = screen.GetDC();
    first->SetTextColour(RgbColour(1, 2, 3));
    EXPECT_EQ(second->TextColour(), RgbColour(0, 0, 0));
    EXPECT_TRUE(platform::FillRect(first.get(), platform::Rect{0, 0, 8, 6}, RgbColour(255, 0, 0)));
    EXPECT_TRUE(platform::SetPixel(second.get(), 7, 5, RgbColour(0, 0, 255)));
    EXPECT_EQ(pixels.pixels[0], 0xF800);
    EXPECT_EQ(pixels.pixels[8 * 6 - 1], 0x001F);
    EXPECT_EQ(platform::GetPixel(first.get(), 7, 5), RgbColour(0, 0, 255));
}

TEST(Screen, WritesItsPixelsAsPng) {
    test::TempDir folder;
    platform::Screen screen(platform::Size{5, 3});
    const auto dc = screen.GetDC();
    EXPECT_TRUE(platform::FillRect(dc.get(), platform::Rect{0, 0, 5, 3}, RgbColour(255, 255, 255)));
    EXPECT_TRUE(platform::SetPixel(dc.get(), 1, 2, RgbColour(255, 0, 0)));
    EXPECT_TRUE(platform::SetPixel(dc.get(), 4, 0, RgbColour(0, 255, 0)));
    const auto path = folder.path() / "screen.png";
    ASSERT_TRUE(screen.WritePng(path));

    const test::RgbImage image = test::ReadPng(path);
    ASSERT_EQ(image.width, 5);
    ASSERT_EQ(image.height, 3);
    const auto rgb = [&](i32 x, i32 y) {
        const std::size_t at = (static_cast<std::size_t>(y) * 5 + x) * 3;
        return RgbColour(image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]);
    };
    EXPECT_EQ(rgb(0, 0), RgbColour(255, 255, 255));
    EXPECT_EQ(rgb(1, 2), RgbColour(255, 0, 0));
    EXPECT_EQ(rgb(4, 0), RgbColour(0, 255, 0));
    EXPECT_FALSE(screen.WritePng(folder.path() / "no such folder" / "screen.png"));
}

}  // namespace
}  // namespace mv
