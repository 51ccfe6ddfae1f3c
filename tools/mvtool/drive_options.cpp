#include "drive_options.h"

#include "route_ends.h"

namespace mv::tool {

bool TakeDriveBasicOption(Arguments& args, std::string_view word, DriveBasics& basics) {
    if (word == "--nmea") {
        basics.nmeaPath = args.TakeValue(word);
    } else if (word == "--to") {
        basics.to = ParseRouteEnd(args.TakeValue(word), "--to");
    } else if (word == "--type") {
        basics.mode = ParseRouteMode(args.TakeValue(word));
    } else if (word == "--speedup") {
        basics.speedup = ParseNumber<u32>(args.TakeValue(word), "--speedup", 1, 100);
    } else if (word == "--tail") {
        basics.tailSeconds = ParseNumber<u32>(args.TakeValue(word), "--tail", 0, 3600);
    } else if (!word.starts_with("--") && basics.path.empty()) {
        basics.path = word;
    } else {
        return false;
    }
    return true;
}

void RequireDriveBasics(const DriveBasics& basics) {
    if (basics.path.empty() || basics.nmeaPath.empty())
        throw UsageError{"drive needs ARCHIVE --nmea FILE"};
}

}  // namespace mv::tool
