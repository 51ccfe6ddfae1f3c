#pragma once

#include "core/draw/portrayal/attribute_codes.h"
#include "core/draw/portrayal/pres1650.h"
#include "core/map/cells/chart_records.h"
#include "platform/int_types.h"

namespace mv::mapmaker {

// The object classes and attribute codes the map writes are the ones the portrayal reads
// (core/draw/portrayal/pres1650.h, core/draw/portrayal/attribute_codes.h); these are the few
// only the map needs.

constexpr u16 kAttrCodeRoadLink = 1698;   // 1 two-way, 2 one-way along, 3 one-way against
constexpr u16 kAttrCodeRoadSpeed = 1699;  // speed class, km/h
constexpr u16 kAttrCodeRoadKind = 1697;   // roundabout, side passage, link, U-turn lane

// Flags of kAttributeTextFlags.
constexpr i32 kTextBold = 1;
constexpr i32 kTextHalo = 16;

// The value type the map gives integer attributes (any type but the pool and float types holds
// a signed integer).
constexpr u8 kAttrInteger = 4;

}  // namespace mv::mapmaker
