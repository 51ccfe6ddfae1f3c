#include "platform/fonts/gdi_font_files.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/files/program_folder.h"

namespace mv::platform {
namespace {

constexpr std::array<std::string_view, 6> kFontFolders = {
    "/usr/share/fonts/truetype/dejavu",
    "/usr/share/fonts/TTF",
    "/usr/share/fonts/dejavu",
    "/usr/share/fonts/dejavu-sans-fonts",
    "/usr/share/fonts/truetype/ttf-dejavu",
    "/usr/local/share/fonts",
};

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The files of a style in the order they are tried: its own, then plainer ones.
std::vector<std::string_view> FileNames(bool bold, bool italic) {
    std::vector<std::string_view> names;
    if (bold && italic) names.push_back("DejaVuSans-BoldOblique.ttf");
    if (italic) names.push_back("DejaVuSans-Oblique.ttf");
    if (bold) names.push_back("DejaVuSans-Bold.ttf");
    names.push_back("DejaVuSans.ttf");
    return names;
}

std::optional<std::filesystem::path> FindFile(std::string_view name) {
    if (std::optional<std::filesystem::path> beside = FindShippedFile(name);
        beside && IsFile(*beside)) {
        return beside;
    }
    for (const std::string_view folder : kFontFolders) {
        const std::filesystem::path path = std::filesystem::path(folder) / name;
        if (IsFile(path)) return path;
    }
    return std::nullopt;
}

// What fontconfig picks for DejaVu Sans in the style, which may be another family when DejaVu
// is not installed; nothing without fc-match.
std::optional<std::filesystem::path> AskFontconfig(bool bold, bool italic) {
    std::string command = "fc-match --format=%{file} 'DejaVu Sans";
    if (bold) command += ":bold";
    if (italic) command += ":italic";
    command += "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string answer;
    char buffer[256];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        answer.append(buffer, read);
    pclose(pipe);
    if (answer.empty() || !IsFile(answer)) return std::nullopt;
    return std::filesystem::path(answer);
}

}  // namespace

std::optional<std::filesystem::path> FindFontFile(bool bold, bool italic) {
    for (const std::string_view name : FileNames(bold, italic)) {
        if (std::optional<std::filesystem::path> path = FindFile(name)) return path;
    }
    return AskFontconfig(bold, italic);
}

}  // namespace mv::platform
