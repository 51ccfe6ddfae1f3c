#include "drive_traffic.h"

#include "platform/calendar.h"
#include "platform/text.h"

namespace mv::tool {

bool TakeDriveTrafficOption(Arguments& args, std::string_view word, DriveTrafficOptions& options) {
    if (word == "--traffic") {
        SetServiceServer(word, args.TakeValue(word), options.service);
    } else if (word == "--login") {
        options.service.login = platform::Utf8ToUtf16(args.TakeValue(word));
    } else if (word == "--traffic-period") {
        options.periodMinutes = ParseNumber<u16>(args.TakeValue(word), word, 0, 0x7FFF);
    } else if (word == "--local-time") {
        const std::optional<platform::SystemTime> time =
            platform::ParseLocalTime(args.TakeValue(word));
        if (!time) throw UsageError{"--local-time takes YYYY-MM-DDTHH:MM:SS"};
        options.localTime = *time;
        options.localTimeGiven = true;
    } else {
        return false;
    }
    return true;
}

void FinishDriveTrafficOptions(DriveTrafficOptions& options, const std::string& archive) {
    if (!options.Enabled()) return;
    if (options.service.login.empty()) throw UsageError{"drive --traffic needs --login"};
    options.service.map = archive;
    FinishServiceOptions(options.service, "drive --traffic");
}

}  // namespace mv::tool
