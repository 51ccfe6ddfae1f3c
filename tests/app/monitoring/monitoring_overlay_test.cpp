// What the monitoring overlay draws of each kind of track, counted: the pieces handed to the
// clipper, the labels, the arrowheads and the markers.
#include "app/monitoring/monitoring_overlay.h"

#include <gtest/gtest.h>

#include "app/monitoring/monitoring_overlay_view.h"

namespace mv {
namespace {

using test::MonitoringOverlayView;
using test::ShownTrack;

struct OverlayCase {
    const char* name;
    std::vector<MonitoringStoredTrack> tracks;
    u32 trackLength;
    MonitoringOverlayCounts counts;
};

TEST(MonitoringOverlay, EachKindOfTrackDrawsItsPiecesLabelsArrowsAndMarkers) {
    MonitoringOverlayView view;
    const auto at = [&](i32 x, i32 y, u32 minutes) { return view.At(x, y, minutes); };
    // Nine points 30 pixels apart down the middle, a minute apart.
    std::vector<TrackPoint> column;
    for (u32 i = 0; i < 9; ++i)
        column.push_back(at(120, 20 + 30 * static_cast<i32>(i), i));
    TrackPoint unseen = at(120, 140, 2);
    unseen.longitude = 1e12;  // far beyond any pixel the projection gives
    const OverlayCase cases[] = {
        {"hidden", {ShownTrack(u"Car", {at(100, 100, 0), at(150, 100, 1)}, false)}, 60, {}},
        {"no track length: the oldest point's marker",
         {ShownTrack(u"Car", {at(100, 100, 0), at(150, 100, 1), at(200, 100, 2)})},
         0,
         {0, 1, 0, 1}},
        {"one point: a marker", {ShownTrack(u"Car", {at(100, 100, 0)})}, 60, {0, 1, 0, 1}},
        {"no points: nothing", {ShownTrack(u"Car", {})}, 60, {}},
        {"a marker beyond the clip", {ShownTrack(u"Car", {at(-8, 100, 0)})}, 0, {}},
        {"a marker on the clip's edge", {ShownTrack(u"Car", {at(-7, 100, 0)})}, 0, {}},
        {"a marker within the clip's margin",
         {ShownTrack(u"Car", {at(-6, 100, 0)})},
         0,
         {0, 1, 0, 1}},
        {"30 km apart: two pieces of one point",
         {ShownTrack(u"Car", {at(120, 160, 0), test::MovedNorth(at(120, 160, 0), 30000.0, 1)})},
         60,
         {2, 4, 0, 0}},
        {"19 km apart: one piece, its long segment arrowed",
         {ShownTrack(u"Car", {at(120, 160, 0), test::MovedNorth(at(120, 160, 0), 19000.0, 1)})},
         60,
         {1, 2, 1, 0}},
        {"90 minutes apart: two pieces",
         {ShownTrack(u"Car", {at(100, 160, 0), at(130, 160, 90)})},
         60,
         {2, 4, 0, 0}},
        {"59 minutes apart: one piece",
         {ShownTrack(u"Car", {at(100, 160, 0), at(130, 160, 59)})},
         60,
         {1, 2, 0, 0}},
        {"short segments: an arrow each time the walk passes 96 pixels",
         {ShownTrack(u"Car", column)},
         60,
         {1, 2, 2, 0}},
        {"long segments: an arrow each",
         {ShownTrack(u"Car", {at(120, 20, 0), at(120, 140, 1), at(120, 260, 2)})},
         60,
         {1, 2, 2, 0}},
        {"a point without a pixel ends the piece and is left out",
         {ShownTrack(u"Car",
                     {at(120, 20, 0), at(120, 50, 1), unseen, at(120, 200, 3), at(120, 230, 4)})},
         60,
         {2, 4, 0, 0}},
        {"every shown track",
         {ShownTrack(u"Car", {at(100, 100, 0), at(130, 100, 1)}),
          ShownTrack(u"Van", {at(100, 200, 0), at(130, 200, 1)}, false),
          ShownTrack(u"Bus", {at(100, 250, 0)})},
         60,
         {1, 3, 0, 1}},
    };
    for (const OverlayCase& c : cases) {
        SCOPED_TRACE(c.name);
        MonitoringOverlaySettings settings;
        settings.trackLengthMinutes = c.trackLength;
        const MonitoringOverlayCounts counts = view.Draw(c.tracks, settings);
        EXPECT_EQ(counts.pieces, c.counts.pieces);
        EXPECT_EQ(counts.labels, c.counts.labels);
        EXPECT_EQ(counts.arrows, c.counts.arrows);
        EXPECT_EQ(counts.markers, c.counts.markers);
    }
}

}  // namespace
}  // namespace mv
