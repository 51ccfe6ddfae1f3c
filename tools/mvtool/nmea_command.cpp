// mvtool nmea: the fixes a GPS context takes from a recorded NMEA log, read as the COM-port
// thread reads a line of the given baud rate.
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "nmea_replay/nmea_log_file.h"
#include "nmea_replay/nmea_replay.h"

namespace mv::tool {

int RunNmea(Arguments& args) {
    ReplayOptions options;
    std::string path;
    while (!args.Done()) {
        const std::string_view word = args.Take();
        if (word == "--baud") {
            const f64 baud = ParseNumber(args.TakeValue(word), "baud rate");
            if (baud != std::trunc(baud) || baud < 300 || baud > 4000000)
                throw UsageError{"baud rate must be a whole number from 300 to 4000000"};
            options.baud = static_cast<i64>(baud);
        } else if (word == "--one-byte") {
            options.oneByte = true;
        } else if (word == "--tail") {
            const f64 seconds = ParseNumber(args.TakeValue(word), "seconds");
            if (seconds != std::trunc(seconds) || seconds < 0 || seconds > 86400)
                throw UsageError{"tail must be a whole number of seconds up to 86400"};
            options.tailSeconds = static_cast<u32>(seconds);
        } else if (word.starts_with("--")) {
            throw UsageError{"unknown option '" + std::string(word) + "'"};
        } else if (path.empty()) {
            path = word;
        } else {
            throw UsageError{"too many arguments"};
        }
    }
    if (path.empty()) throw UsageError{"nmea needs FILE"};

    const std::optional<std::vector<u8>> bytes = ReadNmeaLog(path);
    if (!bytes) {
        std::fprintf(stderr, "mvtool: cannot read %s\n", path.c_str());
        return 1;
    }
    ReplayNmea(*bytes, options, [](const std::string& line) { std::printf("%s\n", line.c_str()); });
    return 0;
}

}  // namespace mv::tool
