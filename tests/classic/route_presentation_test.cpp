// The older edition's route over a small routing map: a start line, a slow direct line and a
// fast detour of three lines to the finish line (the ladder of the route fixtures).
#include "classic/pres_inform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "cellwriter/cell_writer.h"
#include "cellwriter/zip_writer.h"
#include "classic/screen_context.h"
#include "classic/view_state.h"
#include "core/map/ctx_chart.h"
#include "core/route/route_calculation.h"
#include "platform/bitmap_pixels.h"
#include "platform/memory_bitmap.h"
#include "platform/power_notifications.h"
#include "platform/text.h"
#include "support/golden_image.h"
#include "support/route_fixtures.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

constexpr i32 kWidth = 240;
constexpr i32 kHeight = 320;
constexpr std::string_view kLadderCatalog =
    "#title:Ladder\n#loctitle:Ladder\n#copyright:(c) us\n#codepage:1252\n#version:1\n"
    "#subversion:1\n#scale:10000\n1 47.2 9.4 47.0 9.6\n*@roads 47.2 9.4 47.0 9.6 0 0 100\n";

class ClassicRoute : public ::testing::Test {
protected:
    ClassicRoute() {
        const std::vector<u8> roads =
            cellwriter::WriteCell(test::LadderCell(test::LadderVariant::Plain).Contents());
        const std::vector<u8> catalog(kLadderCatalog.begin(), kLadderCatalog.end());
        EXPECT_TRUE(cellwriter::WriteZipArchive(
            dir.path() / "ladder.qmf", {{"Catalog", catalog, false}, {"roads", roads, true}}));
        EXPECT_EQ(context.OpenDocument(platform::Utf8ToUtf16((dir.path() / "ladder.qmf").string())),
                  0);
        chart = context.LoadRoutingChart();
        EXPECT_NE(chart, nullptr);
        if (chart == nullptr) return;
        classic::PlaceView(context, {kWidth, kHeight, Geo({2000, 500}), 20000.0, 0.0});
        screen = platform::CreateCompatibleBitmap(nullptr, kWidth, kHeight);
        dc->SelectBitmap(screen->Get());
    }

    GeoPoint Geo(IntPoint plane) const {
        GeoPoint geo;
        EXPECT_TRUE(chart->Geo()->Inverse(plane.x, plane.y, geo));
        return geo;
    }
    classic::jPresInform& Presentation() {
        return dynamic_cast<classic::jPresInform&>(*chart->presentation);
    }
    // From the start line's west end to the finish line's east end.
    bool Route() {
        const GeoPoint start = Geo({100, 0}), finish = Geo({3900, 0});
        context.SetRouteEnds(start, finish);
        return CalculateRouteOnChart(context, *chart, start, finish, kNoHeading);
    }
    void Paint() {
        context.redraw = true;
        context.Paint(dc.get(), platform::Rect{0, 0, kWidth, kHeight});
    }
    // Pixels of the window in the colour the bitmap keeps of `colour`.
    std::size_t Pixels(ColourRef colour) const {
        const platform::Bitmap16& pixels = screen->Pixels();
        const u16 wanted = platform::BitmapChannels(pixels).ToPixel(colour);
        return static_cast<std::size_t>(
            std::count(pixels.pixels, pixels.pixels + std::size_t{kWidth} * kHeight, wanted));
    }

    test::TempDir dir;
    platform::PowerNotifications power;
    classic::ScreenContext context{power};
    jCtxChart* chart = nullptr;
    std::optional<platform::MemoryBitmap> screen;
    std::unique_ptr<platform::DeviceContext> dc = platform::CreateCompatibleDC(nullptr);
};

TEST_F(ClassicRoute, TheRoutingCellsRouterIsBuiltFromItsRoads) {
    ASSERT_NE(chart, nullptr);
    jRouter* router = context.GetChartRouter(*chart);
    ASSERT_NE(router, nullptr);
    EXPECT_EQ(router, &Presentation().Router());
    EXPECT_TRUE(router->HasGraph());
    EXPECT_EQ(router->LineCount(), 7u) << "six lines and the empty line 0";
}

TEST_F(ClassicRoute, NothingIsDrawnWithoutARouteOfTwoStepsOrForAnotherCell) {
    ASSERT_NE(chart, nullptr);
    Paint();
    EXPECT_EQ(Pixels(0x0000FFFF), 0u) << "no route, no line";
    ASSERT_TRUE(Route());
    chart->flags &= static_cast<u16>(~jCtxChart::kFlagRoutable);
    Paint();
    EXPECT_EQ(Pixels(0x0000FFFF), 0u) << "a searchable cell draws nothing";
    chart->flags |= jCtxChart::kFlagRoutable;
    Presentation().Router().FreeRouteSteps();
    Paint();
    EXPECT_EQ(Pixels(0x0000FFFF), 0u);
}

TEST_F(ClassicRoute, TheRouteTakesTheDetourInPlanPerspectiveAndAtNight) {
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(Route());
    EXPECT_GE(Presentation().GetRoutePolyline().size(), 6u) << "around the detour";
    const char* golden = MARAVEL_GOLDEN_DIR;
    Paint();
    EXPECT_GT(Pixels(0x0000FFFF), 500u);
    EXPECT_TRUE(test::MatchesGolden(screen->Pixels(), golden, "classic_route_plan"));

    // Placed so that the route lies in the near part of the tilted view.
    classic::PlaceView(context, {kWidth, kHeight, Geo({2000, -2500}), 20000.0, 0.0});
    context.SetPerspective(0.2f);
    Paint();
    EXPECT_GT(Pixels(0x0000FFFF), 500u);
    EXPECT_TRUE(test::MatchesGolden(screen->Pixels(), golden, "classic_route_perspective"));

    context.SetPerspective(0.0f);
    classic::PlaceView(context, {kWidth, kHeight, Geo({2000, 500}), 20000.0, 0.0});
    context.SetNightPalette(true);
    Paint();
    EXPECT_EQ(Pixels(0x0000FFFF), 0u) << "the day's yellow is dimmed";
    EXPECT_GT(Pixels(0x00008080), 500u);
    EXPECT_TRUE(test::MatchesGolden(screen->Pixels(), golden, "classic_route_night"));
}

}  // namespace
}  // namespace mv
