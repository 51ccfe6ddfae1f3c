// The monitoring overlay compared with its golden image: a track broken by distance and one
// broken by time, arrowheads along a long walk, markers inside and beyond the clip, the labels'
// halo on a dark map and a track in perspective.
#include <gtest/gtest.h>

#include <functional>

#include "app/monitoring/monitoring_overlay_view.h"
#include "support/contact_sheet.h"
#include "support/golden_image.h"

namespace mv {
namespace {

using test::MonitoringOverlayView;
using test::ShownTrack;

struct OverlayTile {
    const char* what;
    f64 scale;
    u32 trackLength;
    bool dark;
    bool perspective;
    std::function<std::vector<MonitoringStoredTrack>(MonitoringOverlayView&)> tracks;
};

TEST(MonitoringOverlayGolden, BreaksArrowsMarkersHaloAndPerspective) {
    const OverlayTile tiles[] = {
        {"30 km breaks, 15 km joins", 750000.0, 60, false, false,
         [](MonitoringOverlayView& view) {
             const TrackPoint start = view.At(70, 40, 0);
             const TrackPoint joined = view.At(170, 40, 0);
             return std::vector{
                 ShownTrack(u"Far", {start, test::MovedNorth(start, -30000.0, 1)}),
                 ShownTrack(u"Near", {joined, test::MovedNorth(joined, -15000.0, 1)})};
         }},
        {"90 minutes break, 59 join", 25000.0, 60, false, false,
         [](MonitoringOverlayView& view) {
             return std::vector{
                 ShownTrack(u"Car", {view.At(40, 40, 0), view.At(40, 140, 10),
                                     view.At(180, 140, 100), view.At(180, 280, 159)})};
         }},
        {"arrows every 96 pixels", 25000.0, 60, false, false,
         [](MonitoringOverlayView& view) {
             std::vector<TrackPoint> zigzag;
             for (u32 i = 0; i < 10; ++i) {
                 const i32 x = i % 2 == 0 ? 60 : 90;
                 zigzag.push_back(view.At(x, 20 + 28 * static_cast<i32>(i), i));
             }
             zigzag.push_back(view.At(200, 300, 10));
             return std::vector{ShownTrack(u"Walker", zigzag)};
         }},
        {"markers within and beyond the clip", 25000.0, 0, false, false,
         [](MonitoringOverlayView& view) {
             return std::vector{ShownTrack(u"Inside", {view.At(60, 80, 0), view.At(200, 80, 1)}),
                                ShownTrack(u"Beyond", {view.At(-8, 200, 0)}),
                                ShownTrack(u"Edge", {view.At(236, 300, 0)})};
         }},
        {"the halo on a dark map", 25000.0, 60, true, false,
         [](MonitoringOverlayView& view) {
             return std::vector{ShownTrack(u"Car", {view.At(40, 60, 0), view.At(200, 260, 5)})};
         }},
        {"perspective", 25000.0, 60, false, true,
         [](MonitoringOverlayView& view) {
             return std::vector{ShownTrack(
                 u"Car", {view.At(60, 100, 0), view.At(110, 160, 5), view.At(150, 230, 10)})};
         }},
    };
    test::ContactSheet sheet(240, 320, 3, 2);
    for (i32 i = 0; i < 6; ++i) {
        const OverlayTile& tile = tiles[i];
        SCOPED_TRACE(tile.what);
        MonitoringOverlayView view(tile.scale);
        if (tile.dark) view.Fill(platform::RgbColour(40, 60, 40));
        // The points are placed on the flat view; the perspective then shows them tilted.
        const std::vector<MonitoringStoredTrack> tracks = tile.tracks(view);
        if (tile.perspective) view.context().TogglePerspective();
        MonitoringOverlaySettings settings;
        settings.trackLengthMinutes = tile.trackLength;
        view.Draw(tracks, settings);
        if (tile.perspective) view.context().TogglePerspective();
        sheet.Put(i % 3, i / 3, view.context().overlaySurface);
    }
    EXPECT_TRUE(test::MatchesGolden(sheet.Bitmap(), MARAVEL_GOLDEN_DIR, "monitoring_overlay"));
}

}  // namespace
}  // namespace mv
