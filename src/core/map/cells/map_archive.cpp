#include "core/map/cells/map_archive.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <new>
#include <type_traits>
#include <utility>

namespace mv {

static_assert(std::is_same_v<ArchiveHandle, unzFile>);

namespace {

// Only a file is opened: a FIFO or a device would hold the program until someone writes to it.
unzFile OpenFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) ? unzOpen64(path.c_str()) : nullptr;
}

}  // namespace

MapArchive::MapArchive(const std::filesystem::path& path) : handle_(OpenFile(path)) {}

MapArchive::~MapArchive() {
    Close();
}

MapArchive::MapArchive(MapArchive&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)) {}

MapArchive& MapArchive::operator=(MapArchive&& other) noexcept {
    if (this != &other) {
        Close();
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

void MapArchive::Close() {
    if (handle_ != nullptr) unzClose(handle_);
    handle_ = nullptr;
}

bool LocateMember(ArchiveHandle archive, std::string_view name) {
    // minizip's case sensitivity 2 compares names without regard to letter case.
    constexpr int kIgnoreCase = 2;
    const std::string terminated(name);
    return archive != nullptr && unzLocateFile(archive, terminated.c_str(), kIgnoreCase) == UNZ_OK;
}

std::optional<u32> MemberDosDate(ArchiveHandle archive, std::string_view name) {
    if (!LocateMember(archive, name)) return std::nullopt;
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        return std::nullopt;
    }
    return static_cast<u32>(info.dosDate);
}

OpenMember::OpenMember(ArchiveHandle archive, std::string_view name) : archive_(archive) {
    if (!LocateMember(archive, name)) return;
    found_ = true;
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        unzOpenCurrentFile(archive) != UNZ_OK) {
        return;
    }
    size_ = info.uncompressed_size;
    open_ = true;
}

OpenMember::~OpenMember() {
    if (open_ && !ended_) unzCloseCurrentFile(archive_);
}

bool OpenMember::Read(void* destination, u32 count) {
    if (!open_) return false;
    if (count == 0) return true;
    if (ended_) return false;
    const int read = unzReadCurrentFile(archive_, destination, count);
    if (read < 0 || static_cast<u32>(read) != count) return false;
    position_ += count;
    // minizip compares the checksum only when the member is closed after its last byte.
    if (position_ < size_) return true;
    ended_ = true;
    return unzCloseCurrentFile(archive_) == UNZ_OK;
}

bool OpenMember::Skip(u64 count) {
    u8 piece[256];
    while (count > 0) {
        const u32 size = static_cast<u32>(std::min<u64>(count, sizeof piece));
        if (!Read(piece, size)) return false;
        count -= size;
    }
    return true;
}

u64 OpenMember::Position() const {
    return open_ ? position_ : ~u64{0};
}

i32 ReadArchiveMember(ArchiveHandle archive, std::string_view name, std::string& contents,
                      u64 limit, u64 largest) {
    contents.clear();
    // One look-up: an archive's directory is searched from its start for every name.
    OpenMember member(archive, name);
    if (!member.Found()) return kMemberMissing;
    if (!member.IsOpen()) return kMemberReadError;
    const u64 size = std::min(member.DeclaredSize(), limit);
    if (size > std::min(largest, kMaxMemberText)) return kMemberNoMemory;
    try {
        contents.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        return kMemberNoMemory;
    }
    if (!member.Read(contents.data(), static_cast<u32>(size))) {
        contents.clear();
        return kMemberReadError;
    }
    return kMemberRead;
}

}  // namespace mv
