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
};

// The portrayal as the current edition draws it; in the older edition with the characters of
// the current symbol font in styles and signs replaced by their counterparts in the older fonts
// (ClassicGlyphFor), sized to match, an area's pattern after its fill, and names in "Arial".
EditionLook LookIn(MapEdition edition, const Portrayal& portrayal);

}  // namespace mv::mapmaker
