#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/map/geometry/points.h"
#include "platform/int_types.h"
#include "tool_options/arguments.h"
#include "tool_options/option_table.h"

namespace mv::tool {

// What both editions' drive commands are told: the map, the log, the finish, the route type,
// the pace and the tail of silence after the log.
struct DriveBasics {
    std::string path;
    std::string nmeaPath;
    std::optional<GeoPoint> to;
    i32 mode = 0;
    u32 speedup = 0;  // 0: lockstep
    u32 tailSeconds = 0;
};

// Their options, read into `basics`.
OptionTable DriveBasicOptions(DriveBasics& basics);
// Takes the map's path; a second one is a usage error.
void TakeDriveArchive(std::string_view word, DriveBasics& basics);

// A usage error unless the map and the log were both given.
void RequireDriveBasics(const DriveBasics& basics);

}  // namespace mv::tool
