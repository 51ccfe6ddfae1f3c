#include "platform/files/folder_walk.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "platform/text/text_case.h"

namespace mv::platform {
namespace {

// A folder entry by its bytes, which order the listing.
struct NamedEntry {
    std::string bytes;
    u32 attributes = 0;
};

// The attributes of `entry`; none of the kinds the walk knows when it is neither a folder nor a
// file, or a folder behind a link.
std::optional<u32> AttributesOf(const std::filesystem::directory_entry& entry,
                                const std::string& name) {
    std::error_code error;
    const bool link = entry.is_symlink(error);
    const bool folder = !error && entry.is_directory(error);
    const bool file = !error && entry.is_regular_file(error);
    if (error || (folder && link) || (!folder && !file)) return std::nullopt;
    u32 attributes = folder ? kFileAttributeDirectory : 0;
    if (name.starts_with('.')) attributes |= kFileAttributeHidden;
    return attributes;
}

}  // namespace

std::filesystem::path DeviceRoot() {
    if (const char* root = std::getenv("MARAVEL_ROOT"); root != nullptr && *root != '\0')
        return root;
    return ProgramFolder();
}

std::vector<FolderEntry> ListFolder(const std::filesystem::path& folder) {
    std::vector<NamedEntry> found;
    std::error_code error;
    // The error_code forms throughout: a folder that cannot be read, or that changes while it is
    // read, ends the listing without an exception.
    for (std::filesystem::directory_iterator item(folder, error), end; !error && item != end;
         item.increment(error)) {
        std::string name = item->path().filename().string();
        if (const std::optional<u32> attributes = AttributesOf(*item, name))
            found.push_back(NamedEntry{std::move(name), *attributes});
    }
    std::ranges::sort(found, {}, &NamedEntry::bytes);
    std::vector<FolderEntry> entries;
    entries.reserve(found.size());
    for (const NamedEntry& entry : found)
        entries.push_back(FolderEntry{Utf8ToUtf16(entry.bytes), entry.attributes});
    return entries;
}

bool MatchesWildcardIgnoringCase(std::u16string_view name, std::u16string_view pattern) {
    // Greedy matching with one point to come back to: the character after the last '*' seen
    // and the place in the name it was tried at.
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t star = std::u16string_view::npos;
    std::size_t resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            star = ++p;
            resume = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == u'?' || LowerCaseUnit(pattern[p]) == LowerCaseUnit(name[n]))) {
            ++p;
            ++n;
        } else if (star != std::u16string_view::npos) {
            p = star;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

std::vector<std::filesystem::path> FindFilesIgnoringCase(const std::filesystem::path& folder,
                                                         std::u16string_view pattern) {
    std::vector<std::filesystem::path> files;
    for (const FolderEntry& entry : ListFolder(folder)) {
        if ((entry.attributes & kFileAttributeDirectory) == 0 &&
            MatchesWildcardIgnoringCase(entry.name, pattern)) {
            files.push_back(folder / Utf16ToUtf8(entry.name));
        }
    }
    return files;
}

}  // namespace mv::platform
