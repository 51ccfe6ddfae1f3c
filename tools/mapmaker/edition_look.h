#pragma once

#include <string>
#include <string_view>

#include "mapmaker/map_edition.h"
#include "mapmaker/portrayal.h"

namespace mv::mapmaker {

// What an object's attributes say of its look in one edition's map.
struct EditionLook {
    std::u16string style;      // the style text
    std::u16string symbol;     // the text of a symbol; empty: it writes the feature's name
    std::u16string_view font;  // the font of a symbol or name; empty: the renderer's default
    f64 textPoints = 0.0;      // the size of a symbol or name; 0: the renderer's default
    i16 raise = 0;             // 1/100 mm a point's symbol or name stands above its point
};

// The portrayal as the current edition draws it; in the older edition with the characters of
// the current symbol font in styles and signs replaced by their counterparts in the older fonts
// (ClassicGlyphFor), sized to match and centred on their point, an area's pattern after its fill,
// and names in "Arial".
EditionLook LookIn(MapEdition edition, const Portrayal& portrayal);

}  // namespace mv::mapmaker
