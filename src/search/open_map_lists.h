#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/map/geometry/points.h"
#include "core/map/support/alloc.h"
#include "lists/address_record.h"
#include "lists/list_file.h"
#include "platform/int_types.h"

namespace mv {

// The list-file layer on the open map of the search host: its catalog, its first searchable cell,
// its mark list and the user-interface code page of its messages.

// Line `number` (counted from 1 after the header) of the list `reference`; none when the list
// cannot be read or has no such line.
std::optional<ListLine> ReadListLine(u32 number, std::string_view reference);

// The mark name of a place of list `listIndex` (counted from 0); empty without such a list.
std::u16string ListMarkName(std::string_view name, i32 symbol, u32 listIndex);
// Marks the place of list line `line` of list `listIndex` and widens `min`..`max` by it. False
// without a map, such a list or a position.
bool MarkListLine(std::string_view line, u32 listIndex, GeoPoint& min, GeoPoint& max);

// The address record of the street `streetKey`; none without a map, such a street or a record.
std::optional<EngineVector<u8>> ReadAddressRecord(u32 streetKey);
// A house number of the record in UTF-16, from the map's code page.
std::u16string HouseNumberText(std::string_view number);
// House `house` of the street `streetKey`; none without a map, a record or such a house.
std::optional<House> ReadAddress(u32 streetKey, u32 house);

}  // namespace mv
