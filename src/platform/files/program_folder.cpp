#include "platform/files/program_folder.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/text/text.h"

namespace mv::platform {
namespace {

std::filesystem::path ExecutablePath() {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path("maravel") : path;
}

std::string NativeSeparators(std::string_view name) {
    std::string native(name);
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

std::optional<std::filesystem::path> FindEntryIgnoringCase(const std::filesystem::path& folder,
                                                           const std::string& entry) {
    std::error_code error;
    if (std::filesystem::exists(folder / entry, error)) return folder / entry;
    std::optional<std::filesystem::path> found;
    // The error_code forms throughout: a folder that cannot be read, or that changes while it is
    // read, ends the search without an exception.
    for (std::filesystem::directory_iterator item(folder, error), end; !error && item != end;
         item.increment(error)) {
        const std::string candidate = item->path().filename().string();
        // Directory order is arbitrary; the smallest matching name keeps the answer stable.
        if (EqualIgnoringAsciiCase(candidate, entry) &&
            (!found || candidate < found->filename().string())) {
            found = item->path();
        }
    }
    return found;
}

}  // namespace

std::filesystem::path ProgramFile() {
    const std::filesystem::path executable = ExecutablePath();
    if (const char* home = std::getenv("MARAVEL_HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / executable.filename();
    }
    return executable;
}

std::filesystem::path ProgramFolder() {
    return ProgramFile().parent_path();
}

bool MakeProgramFolder() {
    const std::filesystem::path folder = ProgramFolder();
    std::filesystem::path made;
    for (const std::filesystem::path& part : folder) {
        made /= part;
        // A folder that another process made meanwhile is as good as one made here.
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    std::error_code error;
    return std::filesystem::is_directory(folder, error);
}

std::filesystem::path ExecutableFolder() {
    return ExecutablePath().parent_path();
}

bool StaysInsideFolder(std::string_view name) {
    // "C:" would make a drive-relative name of the device's own file system.
    if (name.empty() || name.find(':') == 1) return false;
    while (true) {
        const std::size_t end = std::min(name.find_first_of("/\\"), name.size());
        const std::string_view part = name.substr(0, end);
        if (part.empty() || part == "..") return false;
        if (end == name.size()) return true;
        name.remove_prefix(end + 1);
    }
}

std::filesystem::path ProgramRelativePath(std::string_view name) {
    if (!StaysInsideFolder(name)) return {};
    return ProgramFolder() / NativeSeparators(name);
}

std::filesystem::path PathWithExtension(std::filesystem::path file, std::string_view extension) {
    return file.replace_extension(extension);
}

std::filesystem::path ProgramPathWithExtension(std::string_view extension) {
    return PathWithExtension(ProgramFile(), extension);
}

std::optional<std::filesystem::path> FindFileIgnoringCase(const std::filesystem::path& folder,
                                                          std::string_view name) {
    if (!StaysInsideFolder(name)) return std::nullopt;
    std::filesystem::path current = folder;
    for (const auto& part : std::filesystem::path(NativeSeparators(name))) {
        std::optional<std::filesystem::path> next = FindEntryIgnoringCase(current, part.string());
        if (!next) return std::nullopt;
        current = *next;
    }
    return current;
}

std::optional<std::filesystem::path> FindShippedFile(std::string_view name) {
    if (std::optional<std::filesystem::path> found = FindFileIgnoringCase(ProgramFolder(), name))
        return found;
    return FindFileIgnoringCase(ExecutableFolder(), name);
}

std::filesystem::path ShippedPath(std::string_view name) {
    return FindShippedFile(name).value_or(ProgramRelativePath(name));
}

std::filesystem::path PathFromText(std::u16string_view path) {
    return Utf16ToUtf8(path);
}

}  // namespace mv::platform
