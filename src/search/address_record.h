#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/map/alloc.h"
#include "core/map/points.h"
#include "platform/int_types.h"

namespace mv {

class MapCatalog;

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
// The address record of the street `streetKey` (its feature number in the first searchable cell)
// of the open map; none without a map, such a street or a record that can be read.
std::optional<EngineVector<u8>> ReadAddressRecord(u32 streetKey);
// A house number of the record in UTF-16, from the map's code page.
std::u16string HouseNumberText(std::string_view number);

// House `house` of the street `streetKey` (its feature number in the first searchable cell) of
// the open map; none without a map, a record or such a house.
std::optional<House> ReadAddress(u32 streetKey, u32 house);

}  // namespace mv
