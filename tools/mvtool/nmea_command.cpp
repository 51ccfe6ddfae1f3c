// mvtool nmea: the fixes a GPS context takes from a recorded NMEA log, read as the COM-port
// thread reads a line of the given baud rate.
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "nmea_replay/nmea_replay.h"
#include "platform/whole_file.h"

namespace mv::tool {

int RunNmea(Arguments& args) {
    ReplayOptions options;
    std::string path;
    while (!args.Done()) {
        const std::string_view word = args.Take();
        if (word == "--baud") {
            options.baud = ParseNumber<i64>(args.TakeValue(word), "baud rate", 300, 4000000);
        } else if (word == "--one-byte") {
            options.oneByte = true;
        } else if (word == "--tail") {
            options.tailSeconds = ParseNumber<u32>(args.TakeValue(word), "--tail", 0, 86400);
        } else if (word.starts_with("--")) {
            ThrowUnknownOption(word);
        } else if (path.empty()) {
            path = word;
        } else {
            throw UsageError{"too many arguments"};
        }
    }
    if (path.empty()) throw UsageError{"nmea needs FILE"};

    const std::optional<std::vector<u8>> bytes = platform::ReadWholeFile(path);
    if (!bytes) {
        std::fprintf(stderr, "mvtool: cannot read %s\n", path.c_str());
        return 1;
    }
    ReplayNmea(*bytes, options, [](const std::string& line) { std::printf("%s\n", line.c_str()); });
    return 0;
}

}  // namespace mv::tool
