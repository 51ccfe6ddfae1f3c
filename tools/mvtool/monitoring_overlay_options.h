#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/monitoring/monitoring_overlay.h"
#include "tool_context.h"
#include "tool_options/arguments.h"
#include "tool_options/option_table.h"

namespace mv::tool {

// mvtool render's monitoring overlay: the tracks of a store, drawn as the running client draws
// them over the painted frame, with the track length given (the break settings their defaults).
struct MonitoringOverlayOptions {
    std::optional<std::string> storePath;
    u32 trackLengthMinutes = 60;

    // These options, read into this.
    OptionTable Options();
    // Draws the store's shown tracks into `dc` over the frame of `context`; what it drew, none
    // without --monitoring.
    std::optional<MonitoringOverlayCounts> Draw(ToolContext& context, HDC dc,
                                                const platform::Rect& rect) const;
};

// The --stats line of the monitoring overlay.
void PrintMonitoringStats(const MonitoringOverlayCounts& counts);

}  // namespace mv::tool
