#include "monitoring_store_lines.h"

#include <cstdio>

#include "service_options.h"

namespace mv::tool {

void PrintMonitoringStore(const std::vector<MonitoringStoredTrack>& tracks) {
    std::printf("store %zu\n", tracks.size());
    for (const MonitoringStoredTrack& track : tracks) {
        std::printf("track %u %s %zu %s\n", track.id, track.shown ? "shown" : "hidden",
                    track.points.size(), ServiceQuoted(track.name).c_str());
        for (const TrackPoint& point : track.points)
            std::printf("point %.7f %.7f %llu\n", point.longitude, point.latitude,
                        static_cast<unsigned long long>(point.time));
    }
}

}  // namespace mv::tool
