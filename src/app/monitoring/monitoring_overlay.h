#pragma once

#include <span>

#include "core/window/view_context.h"
#include "net/monitoring_records.h"
#include "platform/draw/device_context.h"

namespace mv {

// What the overlay reads of the monitoring settings.
struct MonitoringOverlaySettings {
    u32 trackLengthMinutes = 0;         // 0 keeps only each target's newest position
    f64 breakDistanceMetres = 20000.0;  // consecutive points this far apart are not joined
    u32 breakTimeMinutes = 60;          // nor points this long apart
};

// What one drawing of the overlay drew: the track pieces handed to the clipper, the labels, the
// arrowheads and the markers.
struct MonitoringOverlayCounts {
    u32 pieces = 0;
    u32 labels = 0;
    u32 arrows = 0;
    u32 markers = 0;
};

// Draws the shown tracks over the map that `context` shows in `rect`, in store order: a track of
// more than one point as navy pieces with arrowheads along the travel and the name with the local
// time at each piece's ends, broken where the target jumped or paused; with no track length, or
// a single point, a marker with its label where the oldest point lies within the view. The
// caller holds the lock that guards `tracks`.
MonitoringOverlayCounts DrawMonitoringTracks(HDC dc, const platform::Rect& rect,
                                             const jViewContext& context,
                                             std::span<const MonitoringStoredTrack> tracks,
                                             const MonitoringOverlaySettings& settings);

}  // namespace mv
