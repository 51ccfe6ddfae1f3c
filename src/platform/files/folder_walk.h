#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/int_types.h"

namespace mv::platform {

// The attributes of a folder entry as the device reports them.
inline constexpr u32 kFileAttributeHidden = 0x2;
inline constexpr u32 kFileAttributeSystem = 0x4;
inline constexpr u32 kFileAttributeDirectory = 0x10;
inline constexpr u32 kFileAttributeInRom = 0x40;
inline constexpr u32 kFileAttributeTemporary = 0x100;

// One entry of a folder: its name and attributes.
struct FolderEntry {
    std::u16string name;
    u32 attributes = 0;
};

// The device's root folder "\": $MARAVEL_ROOT when set, else the program folder.
std::filesystem::path DeviceRoot();

// The entries of `folder` in the byte order of their names. A name starting with '.' is hidden;
// nothing here is system, in ROM or temporary. A folder reached through a symbolic link is
// neither a folder nor a file, so that a walk stays inside the folder it starts from; a file
// reached through one is a file. A folder that cannot be read has no entries.
std::vector<FolderEntry> ListFolder(const std::filesystem::path& folder);

// Whether `name` matches `pattern`, in which '*' stands for any run of characters and '?' for
// one, without regard to letter case.
bool MatchesWildcardIgnoringCase(std::u16string_view name, std::u16string_view pattern);

// The files (not folders) of `folder` whose names match `pattern` as above, in byte order.
std::vector<std::filesystem::path> FindFilesIgnoringCase(const std::filesystem::path& folder,
                                                         std::u16string_view pattern);

}  // namespace mv::platform
