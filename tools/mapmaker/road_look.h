#pragma once

#include <optional>

#include "mapmaker/portrayal.h"

namespace mv::mapmaker {

// The look of a way tagged as a road or a path: its casing and colour, both as wide as the
// road is important, one-way arrows and its name; nothing for other ways and for roads the map
// leaves out (proposed, abandoned, areas of pedestrian squares).
std::optional<Look> ClassifyRoad(const Tags& tags);

}  // namespace mv::mapmaker
