#include "core/route/update_file.h"

#include "core/map/cells/packed_record.h"

namespace mv {
namespace {

// The bytes of a file read from the front, every read checked.
class ByteReader {
public:
    explicit ByteReader(std::span<const u8> bytes) : bytes_(bytes) {}

    std::size_t Left() const { return bytes_.size() - offset_; }

    bool ReadU32(u32& value) {
        if (Left() < 4) return false;
        value = LoadU32(bytes_.data() + offset_);
        offset_ += 4;
        return true;
    }
    bool ReadI16(i16& value) {
        if (Left() < 2) return false;
        value = LoadI16(bytes_.data() + offset_);
        offset_ += 2;
        return true;
    }
    // `count` entries of four bytes, kept in `out` when it is given; false when fewer are left.
    bool ReadEntries(u32 count, EngineVector<u32>* out) {
        if (count > Left() / 4) return false;
        if (out != nullptr) {
            out->resize(count);
            for (u32 i = 0; i < count; ++i)
                (*out)[i] = LoadU32(bytes_.data() + offset_ + 4 * std::size_t{i});
        }
        offset_ += 4 * std::size_t{count};
        return true;
    }

private:
    std::span<const u8> bytes_;
    std::size_t offset_ = 0;
};

void AppendU32(EngineVector<char>& out, u32 value) {
    char bytes[4];
    StoreU32(reinterpret_cast<u8*>(bytes), value);
    out.insert(out.end(), bytes, bytes + 4);
}

void AppendEntries(EngineVector<char>& out, const EngineVector<u32>& entries) {
    for (const u32 entry : entries)
        AppendU32(out, entry);
}

}  // namespace

UpdateFileResult ParseUpdateFile(std::span<const u8> bytes, std::optional<u16> mapId,
                                 bool keepArrays, UpdateFile& file) {
    ByteReader reader(bytes);
    if (!reader.ReadU32(file.version)) return UpdateFileResult::Short;
    if (file.version < 1 || file.version > UpdateFile::kVersion) return UpdateFileResult::Bad;
    file.mapId.reset();
    if (file.version > 2) {
        i16 id = 0;
        if (!reader.ReadI16(id)) return UpdateFileResult::Short;
        file.mapId = id;
        if (mapId && id >= 0 && static_cast<u16>(id) != *mapId) return UpdateFileResult::OtherMap;
    }
    u32 count = 0;
    if (!reader.ReadU32(count) || !reader.ReadEntries(count, keepArrays ? &file.speeds : nullptr)) {
        return UpdateFileResult::Short;
    }
    // Pairs come whole, and the removed ones are some of them.
    file.removed = 0;
    if (!reader.ReadU32(count) || count % 2 != 0) return UpdateFileResult::Short;
    if (count > 0 && file.version > 1) {
        if (!reader.ReadU32(file.removed) || file.removed % 2 != 0 || file.removed > count) {
            return UpdateFileResult::Short;
        }
    }
    if (!reader.ReadEntries(count, keepArrays ? &file.noTurns : nullptr)) {
        return UpdateFileResult::Short;
    }
    if (!reader.ReadU32(count) ||
        !reader.ReadEntries(count, keepArrays ? &file.oneWays : nullptr)) {
        return UpdateFileResult::Short;
    }
    file.date.reset();
    if (u32 date = 0; reader.ReadU32(date)) file.date = date;
    return UpdateFileResult::Read;
}

void WriteUpdateFile(const UpdateFile& file, EngineVector<char>& out) {
    AppendU32(out, UpdateFile::kVersion);
    char id[2];
    StoreU16(reinterpret_cast<u8*>(id), static_cast<u16>(file.mapId.value_or(-1)));
    out.insert(out.end(), id, id + 2);
    AppendU32(out, static_cast<u32>(file.speeds.size()));
    AppendEntries(out, file.speeds);
    AppendU32(out, static_cast<u32>(file.noTurns.size()));
    if (!file.noTurns.empty()) AppendU32(out, file.removed);
    AppendEntries(out, file.noTurns);
    AppendU32(out, static_cast<u32>(file.oneWays.size()));
    AppendEntries(out, file.oneWays);
    if (file.date) AppendU32(out, *file.date);
}

std::string_view UpdateFileResultName(UpdateFileResult result) {
    switch (result) {
        case UpdateFileResult::Read:
            return "read";
        case UpdateFileResult::Short:
            return "short";
        case UpdateFileResult::Bad:
            return "bad";
        case UpdateFileResult::OtherMap:
            return "other-map";
    }
    return "bad";
}

}  // namespace mv
