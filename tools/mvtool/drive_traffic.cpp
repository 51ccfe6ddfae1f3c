#include "drive_traffic.h"

#include "platform/text/text.h"
#include "platform/time/calendar.h"

namespace mv::tool {

OptionTable DriveTrafficOptionTable(DriveTrafficOptions& options) {
    return {
        Valued("--traffic", "HOST:PORT", "runs the traffic worker with this server",
               [&options](std::string_view value) {
                   SetServiceServer("--traffic", value, options.service);
               }),
        Valued("--login", "L",
               "the traffic service's login (the password comes from $MARAVEL_PASSWORD)",
               [&options](std::string_view value) {
                   options.service.login = platform::Utf8ToUtf16(value);
               }),
        Valued("--traffic-period", "MIN", "the minutes between traffic uploads (default 1)",
               [&options](std::string_view value) {
                   options.periodMinutes = ParseNumber<u16>(value, "--traffic-period", 0, 0x7FFF);
               }),
        Valued("--local-time", "YYYY-MM-DDTHH:MM:SS", "the local time when the receiver starts",
               [&options](std::string_view value) {
                   const std::optional<platform::SystemTime> time = platform::ParseLocalTime(value);
                   if (!time) throw UsageError{"--local-time takes YYYY-MM-DDTHH:MM:SS"};
                   options.localTime = *time;
                   options.localTimeGiven = true;
               }),
    };
}

void FinishDriveTrafficOptions(DriveTrafficOptions& options, const std::string& archive) {
    if (!options.Enabled()) return;
    if (options.service.login.empty()) throw UsageError{"drive --traffic needs --login"};
    options.service.map = archive;
    FinishServiceOptions(options.service, "drive --traffic");
}

}  // namespace mv::tool
