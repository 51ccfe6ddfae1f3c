// The monitoring overlay: the watched targets' tracks or markers over the map.
#include "app/monitoring/monitoring_overlay.h"

#include <cmath>
#include <vector>

#include "app/monitoring/monitoring_overlay_parts.h"
#include "core/draw/portrayal/polyline_clipper.h"
#include "core/map/geometry/angle_units.h"
#include "platform/draw/gdi_draw.h"

namespace mv {
namespace {

using monitoring_overlay::DrawTimeLabel;
using monitoring_overlay::kDiscRadius;
using monitoring_overlay::kNavy;

// Pieces cut at the view's edge end in discs that fall outside it.
constexpr f64 kClipMargin = 7.0;
constexpr f64 kFlatMetresPerDegree = 111120.0;
constexpr u64 kFileTicksPerMinute = 600'000'000;

// Metres between two points on a flat earth.
f64 FlatEarthMetres(const TrackPoint& a, const TrackPoint& b) {
    const f64 middle = (a.latitude + b.latitude) / 2.0 * kRadiansPerDegree;
    const f64 dx = (b.longitude - a.longitude) * std::cos(middle) * kFlatMetresPerDegree;
    const f64 dy = (b.latitude - a.latitude) * kFlatMetresPerDegree;
    return std::hypot(dx, dy);
}

// Whether the drawn track is broken between `previous` and `point`: the target paused or jumped.
bool BreaksBetween(const TrackPoint& previous, const TrackPoint& point,
                   const MonitoringOverlaySettings& settings) {
    const u64 gap = point.time >= previous.time ? point.time - previous.time : 0;
    return gap / kFileTicksPerMinute >= settings.breakTimeMinutes ||
           FlatEarthMetres(previous, point) >= settings.breakDistanceMetres;
}

class TrackWalk {
public:
    TrackWalk(HDC dc, const ClipRect& clip, const jViewContext& context,
              MonitoringOverlayCounts& counts)
        : dc_(dc), clip_(clip), context_(context), counts_(counts) {}

    // Every piece carries a label at its first and its last point; a point the view refuses
    // ends the piece before it and is itself left out.
    void Draw(const MonitoringStoredTrack& track, const MonitoringOverlaySettings& settings) {
        const TrackPoint* previous = nullptr;
        for (const TrackPoint& point : track.points) {
            const std::optional<IntPoint> pixel = monitoring_overlay::FlatPixel(context_, point);
            if (!pixel) {
                if (previous != nullptr) {
                    HandToClipper();
                    Label(*previous, track.name);
                }
                previous = nullptr;
                continue;
            }
            if (previous == nullptr) {
                Label(point, track.name);
            } else if (BreaksBetween(*previous, point, settings)) {
                HandToClipper();
                Label(*previous, track.name);
                Label(point, track.name);
            }
            piece_.push_back(DoublePoint{static_cast<f64>(pixel->x), static_cast<f64>(pixel->y)});
            previous = &point;
        }
        if (previous != nullptr) Label(*previous, track.name);
        HandToClipper();
    }

private:
    void Label(const TrackPoint& point, std::u16string_view name) {
        if (DrawTimeLabel(dc_, context_, point, name)) ++counts_.labels;
    }

    void HandToClipper() {
        if (piece_.empty()) return;
        ++counts_.pieces;
        ClipPolyline(piece_, clip_, [this](std::span<const DoublePoint> visible) {
            counts_.arrows += monitoring_overlay::DrawTrackPiece(dc_, context_, visible);
        });
        piece_.clear();
    }

    HDC dc_;
    const ClipRect& clip_;
    const jViewContext& context_;
    MonitoringOverlayCounts& counts_;
    std::vector<DoublePoint> piece_;
};

// The marker of a target's one position, only where it lies inside the clip rectangle.
void DrawMarker(HDC dc, const ClipRect& clip, const jViewContext& context,
                const MonitoringStoredTrack& track, MonitoringOverlayCounts& counts) {
    const TrackPoint& point = track.points.front();
    const std::optional<IntPoint> pixel = monitoring_overlay::SeenPixel(context, point);
    if (!pixel || !(pixel->x > clip.left && pixel->x < clip.right && pixel->y > clip.top &&
                    pixel->y < clip.bottom)) {
        return;
    }
    const platform::Brush brush = dc->SelectBrush(platform::CreateSolidBrush(kNavy));
    platform::Ellipse(dc, pixel->x - kDiscRadius, pixel->y - kDiscRadius, pixel->x + kDiscRadius,
                      pixel->y + kDiscRadius);
    dc->SelectBrush(brush);
    ++counts.markers;
    if (DrawTimeLabel(dc, context, point, track.name)) ++counts.labels;
}

}  // namespace

MonitoringOverlayCounts DrawMonitoringTracks(HDC dc, const platform::Rect& rect,
                                             const jViewContext& context,
                                             std::span<const MonitoringStoredTrack> tracks,
                                             const MonitoringOverlaySettings& settings) {
    MonitoringOverlayCounts counts;
    if (platform::DrawableBitmap(dc) == nullptr) return counts;
    const ClipRect clip{rect.left - kClipMargin, rect.top - kClipMargin, rect.right + kClipMargin,
                        rect.bottom + kClipMargin};
    TrackWalk walk(dc, clip, context, counts);
    for (const MonitoringStoredTrack& track : tracks) {
        if (!track.shown) continue;
        if (settings.trackLengthMinutes != 0 && track.points.size() > 1) {
            walk.Draw(track, settings);
        } else if (!track.points.empty()) {
            DrawMarker(dc, clip, context, track, counts);
        }
    }
    return counts;
}

}  // namespace mv
