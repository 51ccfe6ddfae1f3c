#include "jams_file.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string_view>

namespace mv::tool {
namespace {

// The next whole number of `line` after blanks; none when there is none or it does not fit.
std::optional<i64> NextNumber(std::string_view& line) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    i64 value = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (error != std::errc{} || end == line.data()) return std::nullopt;
    line.remove_prefix(static_cast<std::size_t>(end - line.data()));
    return value;
}

bool FitsI32(i64 value) {
    return value >= std::numeric_limits<i32>::min() && value <= std::numeric_limits<i32>::max();
}

}  // namespace

std::optional<JamsFile> ReadJamsFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "mvtool: cannot read %s\n", path.c_str());
        return std::nullopt;
    }
    JamsFile jams;
    std::string text;
    for (i32 number = 1; std::getline(in, text); ++number) {
        std::string_view line(text);
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        const std::optional<i64> road = NextNumber(line);
        const std::optional<i64> forward = NextNumber(line);
        const std::optional<i64> reverse = NextNumber(line);
        const bool rest = line.find_first_not_of(" \t\r") != std::string_view::npos;
        if (!road || !forward || !reverse || rest || *road < 0 ||
            *road > std::numeric_limits<u32>::max() || !FitsI32(*forward) || !FitsI32(*reverse)) {
            std::fprintf(stderr, "mvtool: %s line %d: expected LINE FORWARD REVERSE\n",
                         path.c_str(), number);
            return std::nullopt;
        }
        jams.roads.push_back(static_cast<u32>(*road));
        jams.forward.push_back(static_cast<i32>(*forward));
        jams.reverse.push_back(static_cast<i32>(*reverse));
    }
    return jams;
}

}  // namespace mv::tool
