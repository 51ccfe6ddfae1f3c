#include "classic/draw/win_context.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <vector>

#include "platform/device/power_notifications.h"
#include "platform/draw/bitmap_pixels.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "platform/threads/event.h"
#include "support/bitmap_surface.h"

namespace mv {
namespace {

// The window context with what the application context would add: it notes the rectangles the
// frames hand to DrawCells, the redraws asked for and the resumes heard.
class RecordingContext : public classic::jWinContext {
public:
    explicit RecordingContext(platform::PowerNotifications& power) : jWinContext(power) {}
    ~RecordingContext() override { StopPowerThread(); }

    void RequestRedraw(i32 argument) override { redraws.push_back(argument); }
    i32 DrawCells(HDC dc, i32 left, i32 top, i32 right, i32 bottom) override {
        cellFrames.push_back({left, top, right, bottom});
        return jWinContext::DrawCells(dc, left, top, right, bottom);
    }
    void OnPowerResume() override {
        if (!whole) ++halfMadeResumes;
        ++resumes;
        resumed.Set();
    }

    std::vector<i32> redraws;
    std::vector<ViewRect> cellFrames;
    std::atomic<bool> whole{true};
    std::atomic<int> resumes{0};
    std::atomic<int> halfMadeResumes{0};
    platform::Event resumed{platform::EventReset::kAuto};
};

class ClassicWinContext : public ::testing::Test {
protected:
    void Paint(i32 width, i32 height) {
        test::BitmapSurface window(width, height);
        context.Paint(window.dc(), platform::Rect{0, 0, width, height});
    }
    void OpenSampleMap() {
        const std::u16string path =
            platform::Utf8ToUtf16(platform::ProgramRelativePath("liechtenstein.qmf").string());
        ASSERT_EQ(context.OpenDocument(path), 0);
    }
    // The map buffer's pixel in the colour the buffer keeps of `colour`.
    bool MapPixelIs(i32 x, i32 y, ColourRef colour) const {
        const platform::Bitmap16* map = context.MapDC()->SelectedBitmap();
        const u16 expected = platform::BitmapChannels(*map).ToPixel(colour);
        return map->pixels[static_cast<std::size_t>(y) * map->width + x] == expected;
    }

    platform::PowerNotifications power;
    RecordingContext context{power};
};

TEST_F(ClassicWinContext, BuffersGrowWithTheWindowAndAreKeptForSmallerOnes) {
    context.SetScreenSize(240, 320);
    Paint(240, 320);
    EXPECT_EQ(context.BufferWidth(), 240);
    EXPECT_EQ(context.BufferHeight(), 320);
    ASSERT_NE(context.OverlayDC(), nullptr);
    EXPECT_FALSE(context.redraw);

    const HDC map = context.MapDC();
    Paint(200, 300);
    EXPECT_EQ(context.MapDC(), map) << "a smaller window keeps the buffers";
    EXPECT_EQ(context.BufferHeight(), 320);
    EXPECT_FALSE(context.redraw);

    EXPECT_TRUE(context.CreateBackBuffer(nullptr, 240, 400));
    EXPECT_EQ(context.BufferHeight(), 400);
    EXPECT_TRUE(context.redraw) << "new buffers ask for a new map";

    context.FreeBackBuffer();
    EXPECT_EQ(context.MapDC(), nullptr);
    EXPECT_EQ(context.BufferWidth(), 0);
}

TEST_F(ClassicWinContext, AWindowWithoutBuffersIsPaintedStraight) {
    context.SetScreenSize(8, 8);
    test::BitmapSurface window(8, 8, platform::RgbColour(0, 0, 0));
    context.Paint(window.dc(), platform::Rect{0, 0, 8, 9000});
    EXPECT_EQ(context.MapDC(), nullptr);
    const u16 grey = platform::BitmapChannels(window.bitmap()).ToPixel(0x00E0E0E0);
    EXPECT_EQ(window.pixels()[0], grey);
    EXPECT_EQ(window.pixels()[63], grey);
}

TEST_F(ClassicWinContext, TheMapIsFilledWithTheBackgroundOfThePalette) {
    context.SetScreenSize(16, 16);
    for (const bool night : {false, true, false}) {
        SCOPED_TRACE(night);
        context.SetNightPalette(night);
        EXPECT_TRUE(context.redraw);
        Paint(16, 16);
        EXPECT_TRUE(MapPixelIs(0, 0, night ? 0x00606060 : 0x00E0E0E0));
        EXPECT_TRUE(MapPixelIs(15, 15, night ? 0x00606060 : 0x00E0E0E0));
    }
}

TEST_F(ClassicWinContext, APerspectiveFrameDrawsTheFlatPartThatFillsTheWindow) {
    OpenSampleMap();
    context.SetScreenSize(240, 320);
    EXPECT_EQ(context.GetViewMargin(), 25);
    context.SetPerspective(0.2f);
    Paint(240, 320);
    ASSERT_EQ(context.cellFrames.size(), 1u);
    const ViewRect flat = context.cellFrames[0];
    EXPECT_NEAR(flat.left, 42, 1);
    EXPECT_NEAR(flat.top, 122, 1);
    EXPECT_NEAR(flat.right, 198, 1);
    EXPECT_EQ(flat.bottom, 320);
    EXPECT_EQ(context.GetViewMargin(), 14);
    EXPECT_EQ(context.frameState, 0) << "the frame state is kept for the frame only";

    context.SetPerspective(0.0f);
    context.redraw = true;
    Paint(240, 320);
    EXPECT_EQ(context.cellFrames.back(), (ViewRect{0, 0, 240, 320}));
}

TEST_F(ClassicWinContext, AHeldArrowKeyMovesFartherWithEveryRepeatUpToItsLimit) {
    struct Case {
        bool menuMode;
        i32 dx, dy;
        int repeats;
        i32 offsetX, offsetY;
    };
    // A 240 x 320 view runs from 0 to 239 and 319: the limits are 236 and 316, in menu mode 121
    // and 161.
    const Case cases[] = {
        {false, 1, 0, 5, 15, 0},    {false, 0, -1, 3, 0, -6},  {false, -1, 1, 4, -10, 10},
        {false, 1, 0, 30, 236, 0},  {false, 0, 1, 40, 0, 316}, {true, 1, 0, 5, 15, 0},
        {true, -1, 0, 30, -121, 0}, {true, 0, 1, 30, 0, 161},
    };
    context.SetScreenSize(240, 320);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.menuMode << " " << c.dx << "," << c.dy << " x" << c.repeats);
        context.ResetScroll();
        context.menuMode = c.menuMode;
        for (int i = 0; i < c.repeats; ++i)
            context.ScrollStep(nullptr, c.dx, c.dy);
        i32 x = 0, y = 0;
        context.GetScrollOffset(&x, &y);
        EXPECT_EQ(x, c.offsetX);
        EXPECT_EQ(y, c.offsetY);
    }
}

TEST_F(ClassicWinContext, TheMenuModeMovesTheMapOnlyWhenTheCursorLeavesTheView) {
    OpenSampleMap();
    context.SetScreenSize(240, 320);
    context.ShowWholeMap();
    context.EnterMenuMode();
    const f64 scale = context.GetScale();
    for (int i = 0; i < 10; ++i)
        context.ScrollStep(nullptr, 1, 0);
    EXPECT_FALSE(context.EndScroll(nullptr, 1, 0));
    EXPECT_TRUE(context.redraws.empty()) << "55 pixels right stays in the view";
    for (int i = 0; i < 20; ++i)
        context.ScrollStep(nullptr, 1, 0);
    context.EndScroll(nullptr, 1, 0);
    EXPECT_EQ(context.redraws, std::vector<i32>{1}) << "the cursor left the view";
    EXPECT_TRUE(context.menuMode);
    EXPECT_EQ(context.GetScale(), scale);
}

TEST_F(ClassicWinContext, TheFontFolderEndsWithASeparator) {
    EXPECT_TRUE(context.SetFontFolder(u"/opt/fonts"));
    EXPECT_EQ(context.FontFolder(), u"/opt/fonts/");
    EXPECT_TRUE(context.SetFontFolder(u"/opt/fonts/"));
    EXPECT_EQ(context.FontFolder(), u"/opt/fonts/");
    EXPECT_FALSE(context.SetFontFolder(std::u16string(259, u'a')));
    EXPECT_EQ(context.FontFolder(), u"/opt/fonts/");
}

// A context that is hit by a resume while it is being made.
class ResumedWhileMade final : public RecordingContext {
public:
    explicit ResumedWhileMade(platform::PowerNotifications& power) : RecordingContext(power) {
        whole = false;
        platform::PowerNotifications::Post(platform::PowerMessageType::kResume);
        // Time for a thread that listened already to call in.
        resumed.Wait(std::chrono::milliseconds(100));
        whole = true;
        StartPowerThread();
    }
};

TEST(ClassicWinContextPower, AResumeReachesTheContextOnlyOnceItIsWhole) {
    platform::PowerNotifications power;
    ResumedWhileMade context(power);
    ASSERT_TRUE(context.resumed.Wait(std::chrono::seconds(10)));
    EXPECT_EQ(context.resumes, 1);
    EXPECT_EQ(context.halfMadeResumes, 0);
}

}  // namespace
}  // namespace mv
