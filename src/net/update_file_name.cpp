#include "net/update_file_name.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/files/atomic_file.h"
#include "platform/files/program_folder.h"
#include "platform/settings/settings_store.h"
#include "platform/text/text.h"

namespace mv {
namespace {

constexpr std::size_t kLongestUpdateName = 255;

bool IsForbiddenNameUnit(char16_t unit) {
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F) || unit == u'/' || unit == u'\\' ||
           unit == u':';
}

// What either edition's program or tools run, read at start or keep as their own, whichever of
// them runs the exchange: a server replacing one would break the next start or the other
// edition.
constexpr std::array<std::u16string_view, 11> kOwnNames{
    u"maravel",     u"maravel.exe",   u"maravel-classic", u"mvtool",   u"mvtool-classic",
    u"History.txt", u"bookmarks.dat", u"gps.log",         u"LangPack", u"Voice",
    u"Help"};
// Kinds of file the programs read at start or write as their own: stores, error logs,
// settings, font files.
constexpr std::array<std::u16string_view, 5> kOwnExtensions{u".mon", u".errors.txt", u".settings",
                                                            u".mvf", u".ttf"};
constexpr std::u16string_view kMapExtension = u".qmf";

bool SameName(std::u16string_view a, std::u16string_view b) {
    return platform::CompareIgnoringAsciiCase(a, b) == 0;
}

bool EndsWith(std::u16string_view name, std::u16string_view extension) {
    return name.size() > extension.size() &&
           SameName(name.substr(name.size() - extension.size()), extension);
}

// The running program's own files, whatever it is called.
bool IsRunningProgramFile(std::u16string_view name) {
    const std::array<std::filesystem::path, 4> own{
        platform::ProgramFile().filename(), platform::SettingsFilePath().filename(),
        platform::ProgramPathWithExtension("mon").filename(),
        platform::ProgramPathWithExtension("errors.txt").filename()};
    return std::ranges::any_of(own, [name](const std::filesystem::path& file) {
        return SameName(name, platform::Utf8ToUtf16(file.string()));
    });
}

bool IsOwnFileName(std::u16string_view name) {
    return std::ranges::any_of(kOwnNames,
                               [name](std::u16string_view own) { return SameName(name, own); }) ||
           std::ranges::any_of(
               kOwnExtensions,
               [name](std::u16string_view extension) { return EndsWith(name, extension); }) ||
           IsRunningProgramFile(name);
}

// What the name finds in the program folder as the program looks for it, in any letter case:
// an entry that is not a plain file (a folder, a link), a program (any execute bit) or a map of
// the atlas is none of the update's to replace.
bool ReplacesWhatIsNotAnUpdate(std::u16string_view name) {
    const std::optional<std::filesystem::path> found =
        platform::FindFileIgnoringCase(platform::ProgramFolder(), platform::Utf16ToUtf8(name));
    if (!found) return false;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(*found, error);
    if (error || status.type() != std::filesystem::file_type::regular) return true;
    using std::filesystem::perms;
    if ((status.permissions() & (perms::owner_exec | perms::group_exec | perms::others_exec)) !=
        perms::none)
        return true;
    return EndsWith(platform::Utf8ToUtf16(found->filename().string()), kMapExtension);
}

// The open map's file name: its path after the last folder separator of either kind.
std::u16string_view MapFileName(std::u16string_view mapPath) {
    const std::size_t folderEnd = mapPath.find_last_of(u"\\/");
    return folderEnd == std::u16string_view::npos ? mapPath : mapPath.substr(folderEnd + 1);
}

}  // namespace

bool IsSavableUpdateName(std::u16string_view name, std::u16string_view openMapPath) {
    if (name.empty() || name == u"." || name == u"..") return false;
    for (const char16_t unit : name)
        if (IsForbiddenNameUnit(unit)) return false;
    const std::string bytes = platform::Utf16ToUtf8(name);
    // The next write in the folder would take such a file for one a killed writer left.
    if (bytes.size() > kLongestUpdateName || platform::IsAtomicWriteTemporaryName(bytes))
        return false;
    const std::u16string_view openMap = MapFileName(openMapPath);
    return !IsOwnFileName(name) && (openMap.empty() || !SameName(name, openMap)) &&
           !ReplacesWhatIsNotAnUpdate(name);
}

std::u16string UpdateMapName(std::u16string_view mapPath) {
    std::u16string_view name = MapFileName(mapPath);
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
