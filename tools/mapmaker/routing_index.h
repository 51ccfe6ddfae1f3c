#pragma once

#include <vector>

#include "core/route/road_index.h"
#include "platform/int_types.h"

namespace mv::mapmaker {

// The "Router.ndx" member: the graph of the routing cell `cellBytes` as the engine itself builds
// it (turn weights 6, 2 and 1), written by the engine's index writer under `header`. Throws
// MapError when the cell cannot be read or its graph not built.
std::vector<u8> MakeRoutingIndex(const std::vector<u8>& cellBytes, const RoadIndexHeader& header);

}  // namespace mv::mapmaker
