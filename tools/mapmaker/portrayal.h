#pragma once

#include <optional>
#include <string_view>

#include "mapmaker/osm_model.h"
#include "platform/int_types.h"

namespace mv::mapmaker {

// The themes of the detailed cells, in drawing order: what comes later is drawn over what came
// before, so areas lie under lines and names on top.
enum class Group : u8 { Land, Buildings, Lines, Places };

// How one kind of OpenStreetMap object appears on the map.
struct Portrayal {
    u16 classCode = 0;
    Group group = Group::Lines;
    u8 rank = 0;        // drawing order inside the group: lower ranks first
    i32 hideAbove = 0;  // hidden at scale denominators above this; 0 = always shown
    bool overview = false;
    std::u16string_view style;   // "#..." line or fill styles, glyph styles of text objects
    std::u16string_view symbol;  // the text of a symbol
};

// Nothing for objects the map leaves out. Ways become lines (roads, railways, waterways and
// administrative boundaries up to `boundaryLevel`, the level of the boundary relations that list
// the way), areas become filled areas, nodes become places (only when named) or symbols.
std::optional<Portrayal> ClassifyWay(const Tags& tags, int boundaryLevel);
std::optional<Portrayal> ClassifyArea(const Tags& tags);
std::optional<Portrayal> ClassifyNode(const Tags& tags);

}  // namespace mv::mapmaker
