#include "drive_options.h"

#include "route_ends.h"

namespace mv::tool {

OptionTable DriveBasicOptions(DriveBasics& basics) {
    return {
        Valued("--nmea", "FILE", "the NMEA log the receiver plays", basics.nmeaPath),
        Valued("--to", "LAT,LON", "calculates a route from the first fix to here",
               [&basics](std::string_view value) { basics.to = ParseRouteEnd(value, "--to"); }),
        RouteTypeOption(basics.mode),
        Valued("--speedup", "K", "plays the log K times as fast as it was recorded (lockstep)",
               [&basics](std::string_view value) {
                   basics.speedup = ParseNumber<u32>(value, "--speedup", 1, 100);
               }),
        Valued("--tail", "S", "keeps the receiver silent for S seconds after the log",
               [&basics](std::string_view value) {
                   basics.tailSeconds = ParseNumber<u32>(value, "--tail", 0, 3600);
               }),
    };
}

void TakeDriveArchive(std::string_view word, DriveBasics& basics) {
    if (!basics.path.empty()) ThrowUnexpected(word);
    basics.path = word;
}

void RequireDriveBasics(const DriveBasics& basics) {
    if (basics.path.empty() || basics.nmeaPath.empty())
        throw UsageError{"drive needs ARCHIVE --nmea FILE"};
}

}  // namespace mv::tool
