#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

class jCtxChart;

// One named, typed map object of the first searchable cell as the search sees it: its type key
// (the street word for streets), its type text and its name (transliterated where the search
// content was).
struct ScannedObject {
    u32 geoRef = 0;
    std::u16string_view typeKey;
    std::u16string_view typeText;
    std::u16string name;
};

// Visits the named and typed objects of the first searchable cell, from the last feature down to
// feature 1, leaving out class 1659; `visit` answers whether to go on. False without a
// searchable cell.
bool ScanSearchObjects(const std::function<bool(jCtxChart& cell, const ScannedObject&)>& visit);

// The geographic point at which the search shows an object (its display point); false when the
// cell's system cannot take it back.
bool ObjectGeoPoint(const jCtxChart& cell, u32 geoRef, GeoPoint& point);

// Marks the object on the map: a point object as a named mark at its point, any other as an
// object mark that draws it highlighted.
void MarkSearchObject(jCtxChart& cell, u32 geoRef, std::u16string_view name);

// The box of objects that a search result spans, in the cell's coordinates.
class ObjectExtent {
public:
    void Add(const jCtxChart& cell, u32 geoRef);
    bool Empty() const { return min_.x > max_.x; }
    // The box's geographic corners (north-west, south-east); false while it is empty.
    bool Corners(const jCtxChart& cell, GeoPoint& first, GeoPoint& second) const;

private:
    IntPoint min_{2147483647, 2147483647};
    IntPoint max_{-2147483647 - 1, -2147483647 - 1};
};

}  // namespace mv
