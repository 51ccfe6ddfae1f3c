// Keyed members of a map archive: a table of {key, offset, size} entries before their data.
#include "core/map/cells/packed_record.h"
#include "core/map/context/map_catalog.h"

namespace mv {
namespace {

constexpr i16 kKeyedMagic = 880;
constexpr u32 kEntrySize = 12;

}  // namespace

i32 MapCatalog::ReadMember(std::string_view memberName, i32 key, std::span<u8> buffer) const {
    if (!archive_.IsOpen()) return 0;
    OpenMember member(archive_.Handle(), memberName);
    u8 header[6];
    if (!member.Read(header, sizeof header) || LoadI16(header) != kKeyedMagic) return 0;
    const i32 count = LoadI32(header + 2);
    for (i32 i = 0; i < count; ++i) {
        u8 entry[kEntrySize];
        if (!member.Read(entry, kEntrySize)) return 0;
        if (LoadI32(entry) != key) continue;
        const u32 offset = LoadU32(entry + 4);
        const u32 size = LoadU32(entry + 8);
        // The size travels back as an i32, negated when the buffer is too small.
        if (size > 0x7FFFFFFFu) return 0;
        if (size > buffer.size()) return -static_cast<i32>(size);
        const u64 before = u64{kEntrySize} * static_cast<u64>(count - i - 1) + offset;
        if (!member.Skip(before) || !member.Read(buffer.data(), size)) return 0;
        return static_cast<i32>(size);
    }
    return 0;
}

}  // namespace mv
