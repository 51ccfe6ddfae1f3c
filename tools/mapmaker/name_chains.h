#pragma once

#include <vector>

#include "mapmaker/map_features.h"

namespace mv::mapmaker {

// A road is drawn in many short ways, and a name fits only on a stretch long enough for it: the
// names written along lines (the features whose portrayal writes a name) of one text and one
// look are joined where their lines meet end to end, so that a road carries its name once along
// its whole length rather than on none of its pieces. Each joined line keeps the smallest source
// id of its pieces; other features are left as they are. The order of the features is not kept.
void ChainLineNames(std::vector<MapFeature>& features);

}  // namespace mv::mapmaker
