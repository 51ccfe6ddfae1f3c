#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/map/support/alloc.h"
#include "platform/int_types.h"

namespace mv {

// A correction file ("prod.upd", "user.upd"), little-endian: u32 version (1 to 3); when the
// version is 3 an i16 map identifier (negative: any map); u32 nA and nA speed entries; u32 nB
// (two entries a no-turn pair); when nB > 0 and the version is above 1 u32 R, the entries of the
// removed pairs, which come first; the nB entries; u32 nC and nC one-way entries; and an
// optional u32 date YYYYMMDD.
struct UpdateFile {
    static constexpr u32 kVersion = 3;

    u32 version = kVersion;
    std::optional<i16> mapId;
    EngineVector<u32> speeds{MV_ALLOC_TAG};
    EngineVector<u32> noTurns{MV_ALLOC_TAG};
    // Entries of the removed pairs; 0: none given, every pair flips its restriction.
    u32 removed = 0;
    EngineVector<u32> oneWays{MV_ALLOC_TAG};
    std::optional<u32> date;
};

enum class UpdateFileResult {
    Read,
    // Ends before its arrays do, or gives counts its bytes cannot hold (an odd nB, an odd R or
    // R above nB among them).
    Short,
    // A version other than 1, 2 and 3.
    Bad,
    // Written for another map than `mapId`.
    OtherMap,
};

// Reads a correction file from `bytes`; the arrays are copied only with `keepArrays`. Every count
// is checked against the bytes left before anything is allocated. Throws std::bad_alloc when
// memory runs out.
UpdateFileResult ParseUpdateFile(std::span<const u8> bytes, std::optional<u16> mapId,
                                 bool keepArrays, UpdateFile& file);

// The bytes of `file` as version 3 (a missing map identifier written as -1, the date only when
// it has one). Throws std::bad_alloc when memory runs out.
void WriteUpdateFile(const UpdateFile& file, EngineVector<char>& out);

std::string_view UpdateFileResultName(UpdateFileResult result);

}  // namespace mv
