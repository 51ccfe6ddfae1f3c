#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/map/cells/chart.h"

namespace mv {

// Owns an open map archive (a zip container) and closes it when it goes.
class MapArchive {
public:
    MapArchive() = default;
    explicit MapArchive(const std::filesystem::path& path);
    ~MapArchive();
    MapArchive(MapArchive&& other) noexcept;
    MapArchive& operator=(MapArchive&& other) noexcept;
    MapArchive(const MapArchive&) = delete;
    MapArchive& operator=(const MapArchive&) = delete;

    bool IsOpen() const { return handle_ != nullptr; }
    ArchiveHandle Handle() const { return handle_; }
    void Close();

private:
    ArchiveHandle handle_ = nullptr;
};

// Makes the member `name` the archive's current one, comparing names without regard to letter
// case.
bool LocateMember(ArchiveHandle archive, std::string_view name);

// The member's modification time as the archive stores it: the DOS date in the high 16 bits,
// the time in the low 16 bits, so that a later time is a larger number. None when the member is
// missing.
std::optional<u32> MemberDosDate(ArchiveHandle archive, std::string_view name);

// One member of an archive, open for reading from its start while the object lives.
class OpenMember {
public:
    // Finds `name` without regard to letter case and opens it.
    OpenMember(ArchiveHandle archive, std::string_view name);
    ~OpenMember();
    OpenMember(const OpenMember&) = delete;
    OpenMember& operator=(const OpenMember&) = delete;

    bool IsOpen() const { return open_; }
    // The archive holds the member, whether or not it could be opened.
    bool Found() const { return found_; }
    // The size the archive declares for the member's data.
    u64 DeclaredSize() const { return size_; }
    // Exactly `count` bytes, or false. The read that reaches the member's end also checks the
    // member's checksum: bytes that changed in the archive are a failed read like missing ones.
    bool Read(void* destination, u32 count);
    // Passes over `count` bytes, reading them in small pieces.
    bool Skip(u64 count);
    // The bytes of the member's data read so far; all bits set when the member is not open.
    u64 Position() const;

private:
    ArchiveHandle archive_;
    bool found_ = false;
    bool open_ = false;
    // Closed at its end, once its checksum was checked; Position stays at the end.
    bool ended_ = false;
    u64 size_ = 0;
    u64 position_ = 0;
};

// Results of reading a whole member.
inline constexpr i32 kMemberRead = 0;
inline constexpr i32 kMemberMissing = 2;
inline constexpr i32 kMemberReadError = 3;
inline constexpr i32 kMemberNoMemory = 4;

// Members larger than this are not read whole: no map needs one, and a forged size must not make
// the program allocate what it declares.
inline constexpr u64 kMaxMemberText = u64{64} << 20;

// Reads the first `limit` bytes of the member `name` (all of it when it is shorter) into
// `contents`. More than `largest` bytes are not read: kMemberNoMemory.
i32 ReadArchiveMember(ArchiveHandle archive, std::string_view name, std::string& contents,
                      u64 limit = ~u64{0}, u64 largest = kMaxMemberText);
}  // namespace mv
