#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <thread>

#include "cellwriter/zip_writer.h"
#include "core/draw/test_contexts.h"
#include "core/draw/view/tilted_view.h"
#include "core/graphics/raster_canvas.h"
#include "platform/text/text.h"
#include "platform/threads/event.h"
#include "support/bitmap_surface.h"
#include "support/coverage_map.h"
#include "support/debug_output_capture.h"
#include "support/error_log_capture.h"
#include "support/temp_dir.h"
#include "support/wait_until_done.h"

namespace mv {
namespace {

class WinContext : public ::testing::Test {
protected:
    // A paint of a window of this size; the window's own surface is a plain bitmap.
    void PaintWindow(i32 width, i32 height) {
        test::BitmapSurface window(width, height);
        context.Paint(window.dc(), platform::Rect{0, 0, width, height});
    }

    platform::PowerNotifications power;
    test::TestWinContext context{power};
};

TEST_F(WinContext, BuffersOnlyGrowAndTheMapIsRedrawnWhenTheyDo) {
    context.SetScreenSize(240, 400);
    PaintWindow(240, 320);
    EXPECT_EQ(context.BufferWidth(), 240);
    EXPECT_EQ(context.BufferHeight(), 320);
    EXPECT_FALSE(context.redraw);
    ASSERT_NE(context.OverlayDC(), nullptr);

    PaintWindow(240, 320);
    EXPECT_FALSE(context.redraw);
    context.redraw = false;
    EXPECT_TRUE(context.PrepareBuffers(nullptr, 240, 400));
    EXPECT_TRUE(context.redraw) << "larger buffers ask for a new map";
    EXPECT_EQ(context.BufferHeight(), 400);
    context.redraw = false;
    EXPECT_TRUE(context.PrepareBuffers(nullptr, 240, 320));
    EXPECT_FALSE(context.redraw);
    EXPECT_EQ(context.BufferHeight(), 400);
}

TEST_F(WinContext, ImpossibleBuffersPaintStraightIntoTheWindow) {
    const struct {
        i32 width, height;
    } sizes[] = {{0, 8}, {8, 0}, {-8, 8}, {8, 9000}, {kCanvasMaxWidth + 1, 8}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        ASSERT_TRUE(context.PrepareBuffers(nullptr, 16, 16));  // buffers that must not be used
        context.redraw = false;
        EXPECT_FALSE(context.PrepareBuffers(nullptr, size.width, size.height));
        EXPECT_EQ(context.MapDC(), nullptr);
        EXPECT_EQ(context.OverlayDC(), nullptr);
        EXPECT_TRUE(context.redraw);
    }

    context.SetScreenSize(8, 8);
    ASSERT_TRUE(context.PrepareBuffers(nullptr, 8, 8));
    test::BitmapSurface window(8, 8, platform::RgbColour(0, 0, 0));
    context.Paint(window.dc(), platform::Rect{0, 0, 8, 9000});
    EXPECT_EQ(context.MapDC(), nullptr);
    EXPECT_EQ(window.At(7, 7), window.At(0, 0));
    EXPECT_NE(window.At(0, 0), platform::RgbColour(0, 0, 0)) << "the window shows the background";
}

TEST_F(WinContext, TheMapBufferIsFilledWithTheBackground) {
    context.SetScreenSize(16, 16);
    // On so small a view the scale bar would cover the pixel looked at.
    context.showScale = 0;
    test::BitmapSurface window(16, 16, platform::RgbColour(0, 0, 0));
    context.Paint(window.dc(), platform::Rect{0, 0, 16, 16});
    RasterCanvas* map = context.GetSurface(context.MapDC());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->pixels[5 * map->width + 5], ColourTo16(map, context.Palette().background));
    EXPECT_EQ(context.GetSurface(nullptr), nullptr);
}

TEST_F(WinContext, SurfacesAreFoundByTheirDeviceContexts) {
    ASSERT_TRUE(context.PrepareBuffers(nullptr, 16, 16));
    test::DebugOutputCapture debug;
    RasterCanvas* map = context.GetSurface(context.MapDC());
    RasterCanvas* overlay = context.GetSurface(context.OverlayDC());
    ASSERT_NE(map, nullptr);
    ASSERT_NE(overlay, nullptr);
    EXPECT_NE(map, overlay);
    EXPECT_EQ(debug.Take(), "");
    test::BitmapSurface window(4, 4);
    EXPECT_EQ(context.GetSurface(window.dc()), nullptr);
    EXPECT_EQ(context.GetSurface(nullptr), nullptr);
    EXPECT_EQ(debug.Take(), "No viewport\nNo viewport\n");
}

TEST_F(WinContext, APerspectivePaintLeavesTheViewAsItWas) {
    test::TempDir dir;
    const std::filesystem::path path = dir.path() / "map.qmf";
    const std::string catalog = "1 47.3 9.4 47.0 9.7\n";
    ASSERT_TRUE(
        cellwriter::WriteZipArchive(path, {{"Catalog", {catalog.begin(), catalog.end()}, false}}));
    ASSERT_EQ(context.OpenDocument(platform::Utf8ToUtf16(path.string())), 0);
    context.SetScreenSize(240, 320);
    context.autoZoom = false;
    context.TogglePerspective();
    // The window's rectangle reaches one pixel beyond the view on the right and at the bottom.
    for (int frame = 0; frame < 3; ++frame) {
        context.redraw = true;
        PaintWindow(240, 320);
        EXPECT_EQ(context.GetViewRect(), (ViewRect{0, 0, 239, 319})) << "after frame " << frame;
    }
    GetPerspectiveTransform() = PerspectiveTransform();
}

TEST_F(WinContext, PowerResumesAreReported) {
    context.StartPowerThread();
    platform::PowerNotifications::Post(platform::PowerMessageType::kTransition);
    platform::PowerNotifications::Post(platform::PowerMessageType::kResume);
    platform::PowerNotifications::Post(platform::PowerMessageType::kPowerInfoChange);
    platform::PowerNotifications::Post(platform::PowerMessageType::kResume);
    EXPECT_TRUE(test::WaitUntilDone([&] { return context.resumes >= 2; }));
    EXPECT_EQ(context.resumes, 2);
}

TEST_F(WinContext, ColoursAndTheTextColourOfADeviceContext) {
    EXPECT_EQ(context.MakeColour(300, 0, 0), 44u);
    i32 red, green, blue;
    context.SplitColour(context.MakeColour(1, 2, 3), red, green, blue);
    EXPECT_EQ(red, 1);
    EXPECT_EQ(green, 2);
    EXPECT_EQ(blue, 3);
    test::BitmapSurface surface(4, 4);
    EXPECT_EQ(context.SetDCTextColour(surface.dc(), 0x123456), 0u);
    EXPECT_EQ(context.GetDCTextColour(surface.dc()), 0x123456u);
    EXPECT_EQ(jWinContext::GetDefaultFontName(), u"Tahoma");
}

TEST_F(WinContext, TheCrossHairTakesItselfAway) {
    context.SetScreenSize(64, 64);
    test::BitmapSurface window(64, 64);
    window.FillWithPattern();
    const std::vector<u16> before = window.pixels();
    context.DrawCrossHair(window.dc());
    EXPECT_NE(window.pixels(), before);
    context.DrawCrossHair(window.dc());
    EXPECT_EQ(window.pixels(), before);
}

TEST_F(WinContext, TheMovingSchemeNeedsARoute) {
    context.SetMovingScheme(true);
    EXPECT_EQ(context.displayMode, 1);
    context.displayMode = 2;
    context.redraw = false;
    context.SetMovingScheme(false);
    EXPECT_EQ(context.displayMode, 0);
    EXPECT_TRUE(context.redraw);
}

TEST_F(WinContext, TheScrolledPreviewShiftsTheMap) {
    context.SetScreenSize(8, 8);
    test::BitmapSurface window(8, 8, platform::RgbColour(0, 0, 0));
    context.Paint(window.dc(), platform::Rect{0, 0, 8, 8});
    RasterCanvas* map = context.GetSurface(context.MapDC());
    map->pixels[0] = 0x1234;
    context.PaintScrolled(window.dc(), 2, 1);
    EXPECT_EQ(window.pixels()[1 * 8 + 2], 0x1234);
    // The uncovered strips show the background.
    EXPECT_EQ(window.pixels()[0], ColourTo16(map, context.Palette().background));
    EXPECT_FALSE(context.scrolling);
}

// A window context whose resume does not return until the test lets it.
class StuckResumeContext final : public test::TestWinContext {
public:
    StuckResumeContext(platform::PowerNotifications& power, platform::Event entered,
                       platform::Event release, platform::Event returned)
        : TestWinContext(power), entered_(entered), release_(release), returned_(returned) {}

    void OnPowerResume() override {
        // Only the handles go with the thread: the context may be gone when it is let go.
        platform::Event release = release_;
        platform::Event returned = returned_;
        entered_.Set();
        release.Wait();
        returned.Set();
    }

private:
    platform::Event entered_, release_, returned_;
};

TEST(WinContextPower, AThreadThatDoesNotStopInTimeIsLoggedAndLeft) {
    const test::ErrorLogCapture log;
    platform::Event entered(platform::EventReset::kManual);
    platform::Event release(platform::EventReset::kManual);
    platform::Event returned(platform::EventReset::kManual);
    platform::PowerNotifications power;
    {
        StuckResumeContext context(power, entered, release, returned);
        context.StartPowerThread();
        platform::PowerNotifications::Post(platform::PowerMessageType::kResume);
        entered.Wait();
        EXPECT_FALSE(context.StopPowerThread(std::chrono::milliseconds(1)));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Lines()[0].ends_with(" -- cannot stop Power thread")) << log.Lines()[0];
    }  // the context goes while its power thread still runs
    EXPECT_EQ(log.Lines().size(), 1u) << "one stop, one line";
    release.Set();
    returned.Wait();
}

// A context that is hit by a resume while it is being made, and notes whether each resume it
// hears finds it whole.
class ResumedWhileMadeContext final : public test::TestWinContext {
public:
    explicit ResumedWhileMadeContext(platform::PowerNotifications& power) : TestWinContext(power) {
        platform::PowerNotifications::Post(platform::PowerMessageType::kResume);
        // Time for a thread that already listened to call in.
        heard_.Wait(std::chrono::milliseconds(100));
        whole_ = true;
    }
    ~ResumedWhileMadeContext() override { StopPowerThread(); }

    void OnPowerResume() override {
        if (!whole_) ++halfMadeResumes;
        TestWinContext::OnPowerResume();
        heard_.Set();
    }

    std::atomic<int> halfMadeResumes{0};

private:
    platform::Event heard_{platform::EventReset::kManual};
    std::atomic<bool> whole_{false};
};

TEST(WinContextPower, NoResumeReachesAContextBeforeItIsWhole) {
    platform::PowerNotifications power;
    ResumedWhileMadeContext context(power);
    context.StartPowerThread();
    // The resume that came during the making is heard now.
    EXPECT_TRUE(test::WaitUntilDone([&] { return context.resumes != 0; }));
    EXPECT_EQ(context.resumes, 1);
    EXPECT_EQ(context.halfMadeResumes, 0);
}

TEST(WaitCursor, NestedScopesShowItOnce) {
    WaitCursorScope::Enable(true);
    {
        const WaitCursorScope outer;
        EXPECT_TRUE(WaitCursorScope::Shown());
        {
            const WaitCursorScope inner;
            EXPECT_TRUE(WaitCursorScope::Shown());
        }
        EXPECT_TRUE(WaitCursorScope::Shown());
    }
    EXPECT_FALSE(WaitCursorScope::Shown());
    WaitCursorScope::Enable(false);
    const WaitCursorScope off;
    EXPECT_FALSE(WaitCursorScope::Shown());
}

}  // namespace
}  // namespace mv

namespace mv {
namespace {

TEST(WinContextText, TheMessageBubbleStandsAQuarterDownTheView) {
    platform::PowerNotifications power;
    test::TestWinContext context{power};
    context.SetScreenSize(240, 320);
    test::BitmapSurface window(240, 320);
    context.DrawMessage(window.dc(), u"Drawing...");
    const auto pixel = [&](i32 x, i32 y) {
        return window.pixels()[static_cast<std::size_t>(y) * 240 + x];
    };
    EXPECT_EQ(pixel(120, 73), 0x0000) << "the bubble's top edge";
    EXPECT_EQ(pixel(120, 72), 0xFFFF);
    context.DrawMessage(window.dc(), u"");
    context.DrawMessage(nullptr, u"x");
}

TEST(WinContextText, MapTextsAreTransliteratedOnlyOutsideTheMapsCodePage) {
    struct Case {
        const char* what;
        u32 codePage;
        bool given;
        bool fits;
        std::u16string_view shown;
    };
    const Case cases[] = {
        {"the map's own code page", 1251, true, true, u"Жук"},
        {"no transliteration given", 1252, false, true, u"Жук"},
        {"transliterated", 1252, true, true, u"Zhuk"},
        {"the device's code page, transliterated", 0, true, true, u"Zhuk"},
        {"too long for the text drawing", 1252, true, false, u"Жук"},
    };
    for (const Case& c : cases) {
        platform::PowerNotifications power;
        test::TestWinContext context{power};
        context.displayCodePage = c.codePage;
        std::size_t room = 0;
        if (c.given) {
            context.SetDisplayTransliteration(
                [&](std::u16string_view, std::u16string& out, std::size_t capacity) {
                    room = capacity;
                    out = u"Zhuk";
                    return c.fits;
                });
        }
        EXPECT_EQ(context.ConvertDisplayText(u"Жук"), c.shown) << c.what;
        if (c.shown == u"Zhuk") {
            EXPECT_EQ(room, 511u) << c.what;
        }
    }
}

}  // namespace
}  // namespace mv

namespace mv {
namespace {

class Atlas : public ::testing::Test {
protected:
    std::filesystem::path MakeMap(const std::string& name) {
        const std::filesystem::path path = dir.path() / (name + ".qmf");
        EXPECT_TRUE(test::WriteCoverageMap(path, {47.3, 9.4, 47.0, 9.7}, 200000));
        return path;
    }

    test::TempDir dir;
    platform::PowerNotifications power;
    test::TestWinContext context{power};
};

TEST_F(Atlas, TheLoadingTextShowsOnlyWhenTheMapsChange) {
    context.SetScreenSize(240, 320);
    const std::vector<std::filesystem::path> paths = {MakeMap("one"), MakeMap("two")};
    test::BitmapSurface window(240, 320);
    const std::vector<u16> blank = window.pixels();
    EXPECT_EQ(context.SelectDocuments(window.dc(), paths), 0);
    EXPECT_NE(window.pixels(), blank) << "the loading text";
    EXPECT_EQ(context.coverage.entries.size(), 2u);
    EXPECT_EQ(context.redrawRequests, 1);

    window.Fill(platform::RgbColour(255, 255, 255));
    const std::vector<std::filesystem::path> same = {dir.path() / "TWO.qmf",
                                                     dir.path() / "One.QMF"};
    EXPECT_EQ(context.SelectDocuments(window.dc(), same), 0);
    EXPECT_EQ(window.pixels(), blank);
    EXPECT_EQ(context.redrawRequests, 1);
}

TEST_F(Atlas, AtMostTheFirst256DocumentsAreTaken) {
    std::vector<std::filesystem::path> paths(256, MakeMap("first"));
    paths.resize(300, MakeMap("later"));
    EXPECT_EQ(context.SelectDocuments(nullptr, paths), 0);
    ASSERT_EQ(context.coverage.entries.size(), 256u);
    EXPECT_EQ(context.coverage.entries.back().path, paths.front());
}

}  // namespace
}  // namespace mv
