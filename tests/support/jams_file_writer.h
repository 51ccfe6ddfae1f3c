#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/map/cells/packed_record.h"
#include "platform/int_types.h"

namespace mv::test {

// One record of a jams file as the update service writes it.
struct JamRecordBytes {
    u32 object = 0;
    i32 forward = -1;
    i32 reverse = -1;
    // An automation date (days since 30 December 1899); 0 never expires.
    f64 expiry = 0.0;
    u32 status = 0;
};

// The bytes of a jams file: "JAM" and the version digits, for version 3 the map's name and
// version, then the count (`count`, else the records') and the records.
inline std::vector<u8> JamsFileBytes(const std::vector<JamRecordBytes>& records,
                                     std::optional<std::string> mapName = std::nullopt,
                                     u32 mapVersion = 1, std::optional<u32> count = std::nullopt) {
    std::vector<u8> bytes{'J', 'A', 'M', '0', static_cast<u8>(mapName ? '3' : '2')};
    const auto put32 = [&bytes](u32 value) {
        const std::size_t at = bytes.size();
        bytes.resize(at + 4);
        StoreU32(bytes.data() + at, value);
    };
    if (mapName) {
        bytes.push_back(static_cast<u8>(mapName->size()));
        bytes.insert(bytes.end(), mapName->begin(), mapName->end());
        put32(mapVersion);
        put32(0);
    }
    put32(count.value_or(static_cast<u32>(records.size())));
    for (const JamRecordBytes& record : records) {
        put32(record.object);
        put32(static_cast<u32>(record.forward));
        put32(static_cast<u32>(record.reverse));
        put32(record.status);
        const std::size_t at = bytes.size();
        bytes.resize(at + 8);
        StoreF64(bytes.data() + at, record.expiry);
        put32(0);
    }
    return bytes;
}

// The automation date of a local time given as days since 1970 and seconds into the day.
inline f64 AutomationDate(i64 unixDays, f64 seconds) {
    return 25569.0 + static_cast<f64>(unixDays) + seconds / 86400.0;
}

}  // namespace mv::test
