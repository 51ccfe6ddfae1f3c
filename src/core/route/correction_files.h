#pragma once

#include <filesystem>
#include <optional>

#include "core/route/road_edit_apply.h"
#include "platform/int_types.h"

namespace mv {

class jContext;

// The road edits of the context's routing chart written to a correction file for map `mapId`,
// dated today (UTC): 1 written (also without a routing chart: nothing written), 0 when memory
// runs out or the file cannot be written whole, the old file then left as it was.
i32 SaveRoadEdits(jContext& context, i16 mapId, const std::filesystem::path& path);

// Reads a correction file and applies it to the routing chart, with `prepare` first making its
// corrections part of the map's own state: 1 read and applied (also without a routing chart:
// nothing read), 0 when the file cannot be read, has another version than 1 to 3, belongs to
// another map or is short (nothing applied). `date`, when given, becomes -1 first, then the
// file's date (any u32), 0 when the file ends before it.
i32 LoadRoadEdits(jContext& context, u16 mapId, const std::filesystem::path& path, bool prepare,
                  i64* date);

// The date of a correction file (any u32) without reading its arrays: 0 when the file cannot be
// read, is refused or is short before its arrays end, -1 when fewer than 4 bytes follow them.
i64 ReadUpdateFileStamp(u16 mapId, const std::filesystem::path& path);

// The routing chart's edit list replaced by what the product corrections make of it (see
// PrepareRoadEdits of the router), under the presentation's lock.
void PrepareRoadEdits(jContext& context, const RoadEditArrays& edits);
// The arrays applied to the routing chart's router, under the presentation's lock.
void ApplyRoadEdits(jContext& context, const RoadEditArrays& edits);

}  // namespace mv
