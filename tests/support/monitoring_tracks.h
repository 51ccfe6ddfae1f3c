#pragma once

#include <string>
#include <utility>
#include <vector>

#include "net/monitoring_records.h"

namespace mv::test {

// A track as the monitoring store keeps it.
inline MonitoringStoredTrack StoredTrack(u32 id, std::u16string name,
                                         std::vector<TrackPoint> points, bool shown) {
    MonitoringStoredTrack track;
    track.id = id;
    track.name = std::move(name);
    track.points = std::move(points);
    track.shown = shown;
    return track;
}

}  // namespace mv::test
