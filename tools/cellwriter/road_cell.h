#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "cellwriter/cell_contents.h"

namespace mv::cellwriter {

// Routing cells for tests: lines, road objects with their link type (1698) and speed class
// (1699), and no-turn restriction objects, in a Mercator system around Vaduz whose plane has
// y growing downwards.
class RoadCell {
public:
    RoadCell();

    // A line of `points`; its number.
    u32 AddLine(std::vector<IntPoint> points);
    // A road object over the lines named by `references` (GeoRef(line, kRefLine), with
    // kRefReversed for a line taken against its point order): one reference is a line feature,
    // several an area of them. Attributes that are not given are not written; `wideAttributes`
    // writes them as 1651 and 1653 instead. Returns the feature number.
    u32 AddRoad(std::vector<u32> references, std::optional<i32> linkType, std::optional<i32> speed,
                bool wideAttributes = false, std::u16string_view name = {});
    // A restriction object (link type 4) over line reference pairs; its feature number.
    u32 AddRestriction(std::vector<u32> references);
    // Gives the road object of `feature` a road kind (1697): 1 roundabout, 2 side passage, ...
    void SetRoadKind(u32 feature, i32 kind);

    const CellContents& Contents() const { return cell_; }

private:
    u32 AddFeature(CellObject object, std::vector<u32> references);

    CellContents cell_;
};

}  // namespace mv::cellwriter
