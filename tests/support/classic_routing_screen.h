#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <span>

#include "cellwriter/road_cell.h"
#include "classic/draw/pres_inform.h"
#include "classic/draw/screen_context.h"
#include "classic/fonts/symbol_fonts.h"
#include "classic/window/tilted_transform.h"
#include "classic/window/view_state.h"
#include "core/map/context/ctx_chart.h"
#include "platform/device/power_notifications.h"
#include "platform/draw/bitmap_pixels.h"
#include "platform/draw/memory_bitmap.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "support/road_archive.h"
#include "support/temp_dir.h"

namespace mv::test {

// The older edition's screen context on a map whose routing cell holds the roads of a road
// cell (with a searchable cell of the same roads after it when asked), its routing cell loaded, the
// view over the plane point (2000, 500) at 1:20000 on a 240 x 320 frame off the screen, and the
// symbol fonts beside the tests added.
class ClassicRoutingScreen : public ::testing::Test {
protected:
    static constexpr i32 kScreenWidth = 240;
    static constexpr i32 kScreenHeight = 320;

    explicit ClassicRoutingScreen(const cellwriter::RoadCell& roads, bool searchCell = false) {
        fonts.CheckSymbolFonts(platform::Utf8ToUtf16(platform::ProgramFolder().string()));
        const auto path = WriteRoadArchive(dir.path(), roads, "*@", searchCell);
        EXPECT_EQ(context.OpenDocument(platform::Utf8ToUtf16(path.string())), 0);
        chart = context.LoadRoutingChart();
        EXPECT_NE(chart, nullptr);
        if (chart == nullptr) return;
        Place(20000.0);
        screen = platform::CreateCompatibleBitmap(nullptr, kScreenWidth, kScreenHeight);
        dc->SelectBitmap(screen->Get());
    }

    void Place(f64 scale, IntPoint middle = {2000, 500}) {
        classic::PlaceView(context, {kScreenWidth, kScreenHeight, Geo(middle), scale, 0.0});
    }
    GeoPoint Geo(IntPoint plane) const {
        GeoPoint geo;
        EXPECT_TRUE(chart->Geo()->Inverse(plane.x, plane.y, geo));
        return geo;
    }
    classic::jPresInform& Presentation() {
        return dynamic_cast<classic::jPresInform&>(*chart->presentation);
    }
    void Paint() {
        context.redraw = true;
        context.Paint(dc.get(), platform::Rect{0, 0, kScreenWidth, kScreenHeight});
    }
    // Where the plane point lies in the window, projected when the view is tilted.
    IntPoint Screen(IntPoint plane) const {
        IntPoint screenPoint;
        const GeoPoint geo = Geo(plane);
        EXPECT_TRUE(context.GeoToScreen(geo.latitude, geo.longitude, screenPoint));
        classic::PerspectiveProjectPoints(context.Perspective(), std::span(&screenPoint, 1));
        return screenPoint;
    }
    // Pixels of the window in the colour the bitmap keeps of `colour`.
    std::size_t Pixels(ColourRef colour) const {
        const platform::Bitmap16& pixels = screen->Pixels();
        const u16 wanted = platform::BitmapChannels(pixels).ToPixel(colour);
        return static_cast<std::size_t>(std::count(
            pixels.pixels, pixels.pixels + std::size_t{kScreenWidth} * kScreenHeight, wanted));
    }

    TempDir dir;
    classic::SymbolFonts fonts;
    platform::PowerNotifications power;
    classic::ScreenContext context{power};
    jCtxChart* chart = nullptr;
    std::optional<platform::MemoryBitmap> screen;
    std::unique_ptr<platform::DeviceContext> dc = platform::CreateCompatibleDC(nullptr);
};

}  // namespace mv::test
