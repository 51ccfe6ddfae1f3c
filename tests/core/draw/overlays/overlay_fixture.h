#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cellwriter/cell_writer.h"
#include "cellwriter/road_cell.h"
#include "cellwriter/zip_writer.h"
#include "core/draw/context/win_context.h"
#include "core/graphics/raster_canvas.h"
#include "core/map/context/ctx_chart.h"
#include "core/route/route_calculation.h"
#include "platform/device/power_notifications.h"
#include "platform/text/text.h"
#include "support/bitmap_surface.h"
#include "support/route_fixtures.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace mv::test {

// The window context as the GPS context completes it for drawing: the receiver on, and the
// route flags it is asked for noted.
class OverlayContext final : public jWinContext {
public:
    explicit OverlayContext(platform::PowerNotifications& power) : jWinContext(power) {}
    ~OverlayContext() override { StopPowerThread(); }
    u32 GetGpsState() override { return 3; }
    void OnNewRoute() override {}
    void RequestRedraw(i32) override {}
    void DrawRouteStartFlag(HDC dc, i32 x, i32 y) override {
        flags.push_back("S " + std::to_string(x) + " " + std::to_string(y));
        jWinContext::DrawRouteStartFlag(dc, x, y);
    }
    void DrawRouteFinishFlag(HDC dc, i32 x, i32 y) override {
        flags.push_back("F " + std::to_string(x) + " " + std::to_string(y));
        jWinContext::DrawRouteFinishFlag(dc, x, y);
    }
    std::vector<std::string> flags;
};

// A map document of the ladder's roads (routing cell only) open in an OverlayContext of
// `width` x `height` pixels at `dpi` dots per inch, with the routing chart loaded.
class OverlayScene {
public:
    OverlayScene(i32 width, i32 height, const char* dpi = "96")
        : dpi_("MARAVEL_DPI", std::string(dpi)),
          width_(width),
          height_(height),
          window_(width, height) {
        static constexpr std::string_view kCatalog =
            "#title:Ladder\n#codepage:1252\n#version:3\n#subversion:2\n#scale:10000\n"
            "1 47.2 9.4 47.0 9.6\n*@roads 47.2 9.4 47.0 9.6 0 0 100\n";
        const auto map = dir_.path() / "ladder.qmf";
        EXPECT_TRUE(cellwriter::WriteZipArchive(
            map,
            {{"Catalog", std::vector<u8>(kCatalog.begin(), kCatalog.end()), false},
             {"roads", cellwriter::WriteCell(LadderCell(LadderVariant::Plain).Contents()), true}}));
        EXPECT_EQ(context.OpenDocument(platform::Utf8ToUtf16(map.string())), 0);
        routing = context.LoadRoutingChart();
        EXPECT_NE(routing, nullptr);
        context.SetScreenSize(width, height);
        context.autoZoom = false;
        context.followGps = true;
        context.navigation.receiverRunning = true;
        // The view shows the ladder from (0, -1000) to (4000, 1000) of the cell.
        context.SetView(30000.0, CellPoint(2000, 0), std::nullopt);
    }

    // A point of the ladder's cell in radians.
    GeoPoint CellPoint(f64 x, f64 y) const {
        GeoPoint geo;
        if (routing != nullptr) routing->Geo()->Inverse(x, y, geo);
        return geo;
    }
    GeoPoint ScreenPoint(i32 x, i32 y) const {
        GeoPoint geo;
        context.ScreenToGeo(x, y, geo);
        return geo;
    }

    // A route along the ladder, from its start line to its finish line.
    bool CalculateRoute() {
        return CalculateRouteOnChart(context, *routing, CellPoint(100, 0), CellPoint(3900, 0),
                                     kNoHeading);
    }

    // One frame of the map into the overlay buffer, as the window context paints it.
    RasterCanvas* PaintMap() {
        context.redraw = true;
        context.Paint(window_.dc(), platform::Rect{0, 0, width_, height_});
        return context.overlaySurface;
    }
    HDC Overlay() { return context.OverlayDC(); }

private:
    ScopedEnv dpi_;
    TempDir dir_;
    i32 width_, height_;
    BitmapSurface window_;
    platform::PowerNotifications power_;

public:
    OverlayContext context{power_};
    jCtxChart* routing = nullptr;
};

// The pixel (x, y) of a canvas as the canvas stores the colour (r, g, b).
inline bool PixelIs(RasterCanvas* canvas, i32 x, i32 y, i32 r, i32 g, i32 b) {
    return canvas->pixels[static_cast<std::size_t>(y) * canvas->width + x] ==
           ColourTo16(canvas, platform::RgbColour(static_cast<u8>(r), static_cast<u8>(g),
                                                  static_cast<u8>(b)));
}

// The pixels of a canvas, to tell whether a drawing changed any.
inline std::vector<u16> Pixels(const RasterCanvas* canvas) {
    return {canvas->pixels.data(),
            canvas->pixels.data() + static_cast<std::size_t>(canvas->width) * canvas->height};
}

}  // namespace mv::test
