#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {
class jCtxChart;
}

namespace mv::classic {

// The street word of the user-interface code page: the type of the streets in Find's kinds.
std::u16string_view FindStreetWord(u32 uiCodePage);

// One named, typed object of a content cell as Find walks them: its feature number, its name and
// its type as Find shows it ("#" and the Russian street word read as the street word).
struct FoundObject {
    u32 feature = 0;
    u32 geoRef = 0;
    u16 objectClass = 0;
    // Whether it carries the search scale (133), without which it is no entry of the table.
    bool scaled = false;
    std::u16string_view name;
    std::u16string type;
};

// Objects of this class carry a name and a type but are never marked by Find.
inline constexpr u16 kUnmarkedFindClass = 1659;

// Visits the objects of `cell` that carry a name (102) and a type (148), from its last feature
// down to feature 1 (feature 0 is never looked at).
void WalkFindObjects(const jCtxChart& cell, u32 uiCodePage,
                     const std::function<void(const FoundObject&)>& visit);

// The named objects of the content cells by their type and name ("TYPE|NAME"), each with the
// lowest feature number that carries it, and the object types Find offers as kinds.
struct FindObjectTable {
    std::map<std::u16string, u32> numbers;
    std::set<std::u16string> types;
};

// The place of a point object in radians; none for any other object or a point the cell's system
// cannot take back.
std::optional<GeoPoint> FindPointObject(const jCtxChart& cell, u32 geoRef);

// The table of the content cells chained from `first` (every cell with the content flag).
FindObjectTable BuildFindObjectTable(jCtxChart* first, u32 uiCodePage);

}  // namespace mv::classic
