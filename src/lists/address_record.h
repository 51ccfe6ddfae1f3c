#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/map/geometry/points.h"
#include "core/map/support/alloc.h"
#include "platform/int_types.h"

namespace mv {

class MapCatalog;
class jChart;
class jCtxChart;

// The archive member that holds the houses of every street.
inline constexpr std::string_view kAddressMember = "address";
// No street has more houses than fit here; a larger record is not read.
inline constexpr u32 kMaxAddressRecord = u32{16} << 20;

// One house of a street's record: its position in radians and its number as the map writes it,
// in the map's code page.
struct AddressEntry {
    GeoPoint position;
    std::string_view number;
};

// House `house` (counted from 1) of an address record: entries of an f32 latitude, an f32
// longitude and a NUL-terminated text. None for house 0, a house past the end, or an entry whose
// values or text run past the record or whose position is not finite.
std::optional<AddressEntry> AddressRecordEntry(std::span<const u8> record, u32 house);

// A house found by ReadAddress: its number in UTF-16 and its position.
struct House {
    std::u16string number;
    GeoPoint position;
};
// The first searchable cell of the cells chained from `first`: the one whose features the
// "address" member's keys number. None when no cell is searchable.
jCtxChart* FirstContentCell(jCtxChart* first);

// The address record of the street `streetKey` (its feature number in the searchable cell
// `contentCell`) of the map `catalog`; none without such a street or a record that can be read.
std::optional<EngineVector<u8>> ReadAddressRecord(const MapCatalog& catalog,
                                                  const jChart& contentCell, u32 streetKey);
// A house number of the record in UTF-16, from the code page of the map `catalog`.
std::u16string HouseNumberText(const MapCatalog& catalog, std::string_view number);

// House `house` of the street `streetKey` (its feature number in the searchable cell
// `contentCell`) of the map `catalog`; none without a record or such a house.
std::optional<House> ReadAddress(const MapCatalog& catalog, const jChart& contentCell,
                                 u32 streetKey, u32 house);

}  // namespace mv
