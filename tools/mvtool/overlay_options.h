#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/map/geometry/points.h"
#include "mark_options.h"
#include "tool_context.h"
#include "tool_options/arguments.h"

namespace mv::tool {

// One --vehicle fix: degrees, the course clockwise from north (none for "-"), m/s.
struct VehicleFix {
    f64 latitude = 0.0;
    f64 longitude = 0.0;
    std::optional<f64> course;
    f64 speed = 0.0;
};

// The overlay options of mvtool render: the vehicle and its receiver, following, course-up,
// auto-zoom, the scale bar, the panel, marks and the message line.
struct OverlayOptions {
    std::vector<VehicleFix> fixes;
    f64 hdop = 1.0;
    // After the last fix: -1 no fix, -1.5 no signal.
    std::optional<f64> lostQuality;
    bool follow = false;
    bool northUp = false;
    bool autoZoom = false;
    i8 scaleBar = 1;
    i8 panel = 1;
    bool showSpeed = false;
    std::vector<MarkOption> marks;
    std::vector<ObjectMarkOption> objectMarks;
    std::optional<std::string> message;
    i32 paints = 1;

    // These options, read into this.
    OptionTable Options();
    // Applies them, in the order the options list them, to a context whose view is set.
    void Apply(ToolContext& context) const;
    // Marks the --object-mark features, painting into `dc` first when their cells are not yet
    // attached; false, with one line on standard error, for a cell the view does not attach or a
    // feature it does not hold.
    bool AttachObjectMarks(ToolContext& context, HDC dc, const platform::Rect& rect) const;
};

// The --stats lines of the overlays: the fix state, the vehicle's pixel, the scale text and
// the panel's request.
void PrintOverlayStats(ToolContext& context);

}  // namespace mv::tool
