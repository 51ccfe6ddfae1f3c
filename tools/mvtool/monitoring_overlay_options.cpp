// mvtool render --monitoring: the monitoring overlay over the frame, and its --stats line.
#include "monitoring_overlay_options.h"

#include <cstdio>
#include <vector>

#include "net/monitoring_store.h"

namespace mv::tool {

bool MonitoringOverlayOptions::Parse(std::string_view word, Arguments& args) {
    if (word == "--monitoring") {
        storePath = std::string(args.TakeValue(word));
    } else if (word == "--monitoring-length") {
        trackLengthMinutes =
            ParseNumber<u32>(args.TakeValue(word), "--monitoring-length", 0, 0x7FFF'FFFF);
    } else {
        return false;
    }
    return true;
}

std::optional<MonitoringOverlayCounts> MonitoringOverlayOptions::Draw(
    ToolContext& context, HDC dc, const platform::Rect& rect) const {
    if (!storePath) return std::nullopt;
    std::vector<MonitoringStoredTrack> tracks;
    LoadMonitoringStore(*storePath, tracks);
    MonitoringOverlaySettings settings;
    settings.trackLengthMinutes = trackLengthMinutes;
    return DrawMonitoringTracks(dc, rect, context, tracks, settings);
}

void PrintMonitoringStats(const MonitoringOverlayCounts& counts) {
    std::printf("monitoring pieces %u labels %u arrows %u markers %u\n", counts.pieces,
                counts.labels, counts.arrows, counts.markers);
}

}  // namespace mv::tool
