#include "net/update_file_name.h"

#include <array>
#include <filesystem>

#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "platform/text.h"

namespace mv {
namespace {

constexpr std::size_t kLongestUpdateName = 255;

bool IsForbiddenNameUnit(char16_t unit) {
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F) || unit == u'/' || unit == u'\\' ||
           unit == u':';
}

// The program's own files, which no server may replace.
bool IsProgramOwnFile(std::u16string_view name) {
    const std::array<std::filesystem::path, 6> own{
        platform::ProgramFile().filename(),
        platform::SettingsFilePath().filename(),
        std::filesystem::path("History.txt"),
        platform::ProgramPathWithExtension("mon").filename(),
        std::filesystem::path("bookmarks.dat"),
        platform::ProgramPathWithExtension("errors.txt").filename()};
    for (const std::filesystem::path& file : own)
        if (platform::CompareIgnoringAsciiCase(name, platform::Utf8ToUtf16(file.string())) == 0)
            return true;
    return false;
}

}  // namespace

bool IsSavableUpdateName(std::u16string_view name) {
    if (name.empty() || name == u"." || name == u"..") return false;
    for (const char16_t unit : name)
        if (IsForbiddenNameUnit(unit)) return false;
    if (platform::Utf16ToUtf8(name).size() > kLongestUpdateName) return false;
    return !IsProgramOwnFile(name);
}

std::u16string UpdateMapName(std::u16string_view mapPath) {
    const std::size_t folderEnd = mapPath.find_last_of(u"\\/");
    std::u16string_view name =
        folderEnd == std::u16string_view::npos ? mapPath : mapPath.substr(folderEnd + 1);
    const std::size_t dot = name.rfind(u'.');
    if (dot != std::u16string_view::npos) name = name.substr(0, dot);
    return std::u16string(name);
}

bool IsUpdateFileOfMap(std::u16string_view name, std::u16string_view mapName,
                       std::u16string_view suffix) {
    if (name.size() != mapName.size() + suffix.size()) return false;
    return platform::CompareIgnoringAsciiCase(name.substr(mapName.size()), suffix) == 0 &&
           platform::CompareIgnoringAsciiCase(name.substr(0, mapName.size()), mapName) == 0;
}

}  // namespace mv
