#pragma once

#include "core/map/chart_records.h"
#include "platform/int_types.h"

namespace mv::mapmaker {

// Object classes, by how the portrayal draws them.
constexpr u16 kClassText = 1651;    // a stack of glyphs at a point
constexpr u16 kClassLine = 1652;    // a line
constexpr u16 kClassArea = 1653;    // a filled area
constexpr u16 kClassSymbol = 1654;  // a text at a point, or along a line

// Attribute codes the map writes beside name (102) and the scale limits (132, 133).
constexpr u16 kAttrCodeName = kAttributeName;
constexpr u16 kAttrCodeHiddenAtMost = kAttributeMinScale;  // hidden at scales up to this
constexpr u16 kAttrCodeHiddenAbove = kAttributeMaxScale;   // hidden at scales above this
constexpr u16 kAttrCodeStyle = 1655;                       // "#..." styles of lines and areas
constexpr u16 kAttrCodeTextShift = 1659;                   // 1/100 mm a point's text is moved down
constexpr u16 kAttrCodeTextSize = 1661;                    // points
constexpr u16 kAttrCodeTextAlignX = 1666;
constexpr u16 kAttrCodeTextAlignY = 1667;
constexpr u16 kAttrCodeSymbolText = 1668;  // the text a symbol shows
constexpr u16 kAttrCodeTextFont = 1670;
constexpr u16 kAttrCodeTextFlags = 1671;    // kTextBold | kTextHalo
constexpr u16 kAttrCodeRoadLink = 1698;     // 1 two-way, 2 one-way along, 3 one-way against
constexpr u16 kAttrCodeRoadSpeed = 1699;    // speed class, km/h
constexpr u16 kAttrCodeTextColour = 16560;  // 0x00BBGGRR

constexpr i32 kTextBold = 1;
constexpr i32 kTextHalo = 16;

// The value type the map gives integer attributes (any type but the pool and float types holds
// a signed integer).
constexpr u8 kAttrInteger = 4;

}  // namespace mv::mapmaker
