#pragma once

#include <string>
#include <vector>

#include "app/document/maravel_doc.h"
#include "app/monitoring/monitoring_overlay.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/points.h"
#include "platform/draw/gdi_draw.h"
#include "platform/time/manual_clock.h"

namespace mv::test {

// A view of the sample region, on white, that the monitoring overlay draws into; its points are
// placed by pixel, its times counted in minutes from one morning, and its local time is three
// hours ahead of UTC on a manual clock.
class MonitoringOverlayView {
public:
    static constexpr FileTime kMorning = 134417142000000000;  // 2026-12-14 09:30 UTC
    static constexpr FileTime kMinute = 600'000'000;

    explicit MonitoringOverlayView(f64 scale = 25000.0, i32 width = 240, i32 height = 320)
        : width_(width), height_(height) {
        AppContext& view = context();
        view.PrepareBuffers(nullptr, width, height);
        view.SetScreenSize(width, height);
        view.SetScale(scale);
        view.MoveToGeoPoint(47.14 * kRadiansPerDegree, 9.52 * kRadiansPerDegree);
        view.ClearHistory();
        Fill(platform::RgbColour(255, 255, 255));
    }

    AppContext& context() { return doc_.context; }
    HDC dc() { return doc_.context.OverlayDC(); }
    void Fill(platform::ColourRef colour) {
        platform::FillRect(dc(), platform::Rect{0, 0, width_, height_}, colour);
    }

    // The point seen at pixel (x, y), `minutes` after the morning.
    TrackPoint At(i32 x, i32 y, u32 minutes) {
        GeoPoint geo;
        context().ScreenToGeo(x, y, geo);
        return TrackPoint{geo.longitude / kRadiansPerDegree, geo.latitude / kRadiansPerDegree,
                          kMorning + minutes * kMinute};
    }

    MonitoringOverlayCounts Draw(const std::vector<MonitoringStoredTrack>& tracks,
                                 const MonitoringOverlaySettings& settings) {
        return DrawMonitoringTracks(dc(), platform::Rect{0, 0, width_, height_}, context(), tracks,
                                    settings);
    }

private:
    i32 width_;
    i32 height_;
    platform::ManualClock clock_;
    MaravelDoc doc_;
};

// `point` moved `metres` north on the flat earth the overlay measures with.
inline TrackPoint MovedNorth(TrackPoint point, f64 metres, u32 minutes) {
    point.latitude += metres / 111120.0;
    point.time += minutes * MonitoringOverlayView::kMinute;
    return point;
}

inline MonitoringStoredTrack ShownTrack(std::u16string name, std::vector<TrackPoint> points,
                                        bool shown = true) {
    MonitoringStoredTrack track;
    track.id = 7;
    track.name = std::move(name);
    track.points = std::move(points);
    track.shown = shown;
    return track;
}

}  // namespace mv::test
