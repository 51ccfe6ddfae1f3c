#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "mapmaker/object_codes.h"
#include "mapmaker/osm_model.h"
#include "platform/int_types.h"

namespace mv::mapmaker {

// The themes of the detailed cells, in drawing order: what comes later is drawn over what came
// before, so areas lie under lines and names on top.
enum class Group : u8 { Land, Buildings, Lines, Places };

// How a text object (a symbol or a name) is written: its size, colour, weight and where it
// stands. Texts at a point stand on it; texts along a line follow it.
struct TextLook {
    u8 points = 0;             // text size; 0 leaves the renderer's default
    u32 colour = 0;            // 0xRRGGBB
    bool bold = false;         // the font's bold style
    bool halo = false;         // drawn over a halo that keeps it readable on any ground
    u8 horizontal = 0;         // 0 starts at the point, 2 ends at it, 6 is centred on it
    u8 vertical = 0;           // 0 hangs from the point, 8 stands on it, 24 sits on its baseline
    i16 raise = 0;             // 1/100 mm the text stands above its point (a point's text only)
    std::u16string_view font;  // empty: the map's default font
};

// How one object of the map appears.
struct Portrayal {
    u16 classCode = 0;
    Group group = Group::Lines;
    u8 rank = 0;         // drawing order inside the group: lower ranks first
    i32 hideAbove = 0;   // hidden at scale denominators above this; 0 = no limit
    i32 hideAtMost = 0;  // hidden at scale denominators up to this; 0 = no limit
    bool overview = false;
    std::u16string_view style = {};   // "#..." line or fill styles, glyph styles of text objects
    std::u16string_view symbol = {};  // the text of a symbol; empty: it writes the feature's name
    TextLook text = {};               // how a symbol or name is written
    // A glyph pattern of the older edition's symbol fonts that its map draws over an area's
    // fill; the current edition's map has the fill alone.
    std::u16string_view pattern = {};

    // A name written on the map (a street's name along it, a place's name beside its dot): its
    // text is the feature's name, which the object it labels already carries as its own.
    bool WritesName() const { return classCode == kClassSymbol && symbol.empty(); }
};

// What one OpenStreetMap object becomes: its object, and around it what a car-navigation map
// adds. Each is an object of its own, so each is drawn in its own rank: every road's casing lies
// under every road's colour, so that junctions stay open, and names come after everything.
struct Look {
    // The object itself, which carries the name.
    Portrayal object;
    // The wider, darker line under a road.
    std::optional<Portrayal> casing = std::nullopt;
    // Arrows along a one-way road, against the way's order when it is one-way against it.
    std::optional<Portrayal> arrows = std::nullopt;
    bool arrowsAgainstWay = false;
    // The name (or a road's number) written on the map.
    std::optional<Portrayal> label = std::nullopt;
};

// Nothing for objects the map leaves out. Ways become lines (roads, railways, waterways and
// administrative boundaries up to `boundaryLevel`, the level of the boundary relations that list
// the way), areas become filled areas, nodes become places (only when named) or symbols.
std::optional<Look> ClassifyWay(const Tags& tags, int boundaryLevel);
std::optional<Look> ClassifyArea(const Tags& tags);
std::optional<Look> ClassifyNode(const Tags& tags);

// The keys of the tags that make areas, each once: the reader assembles the closed ways and
// multipolygons that carry one of them, and no others.
std::vector<std::string_view> AreaKeys();

// The house number of an address, on its node or in the middle of its building: small grey
// digits centred on the point, only at the largest scales, and the first texts to give way.
Portrayal HouseNumber();

}  // namespace mv::mapmaker
