// mvtool nmea: the fixes a GPS context takes from a recorded NMEA log, read as the COM-port
// thread reads a line of the given baud rate.
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "nmea_replay/nmea_replay.h"
#include "platform/files/whole_file.h"

namespace mv::tool {

int RunNmea(Arguments& args) {
    ReplayOptions options;
    std::vector<std::string> words;
    const OptionTable table{
        Valued("--baud", "N", "the serial line's baud rate (4800)",
               [&options](std::string_view value) {
                   options.baud = ParseNumber<i64>(value, "baud rate", 300, 4000000);
               }),
        Switch("--one-byte", "hands out one byte a read", options.oneByte),
        Valued("--tail", "SECONDS", "keeps the line silent this long after the last byte",
               [&options](std::string_view value) {
                   options.tailSeconds = ParseNumber<u32>(value, "--tail", 0, 86400);
               }),
    };
    ReadOptions(args, table, KeepWords(words, 1));
    if (words.empty()) throw UsageError{"nmea needs FILE"};
    const std::string& path = words[0];

    const std::optional<std::vector<u8>> bytes = platform::ReadWholeFile(path);
    if (!bytes) {
        std::fprintf(stderr, "mvtool: cannot read %s\n", path.c_str());
        return 1;
    }
    ReplayNmea(*bytes, options, [](const std::string& line) { std::printf("%s\n", line.c_str()); });
    return 0;
}

}  // namespace mv::tool
