#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/time/clock.h"
#include "service_options.h"
#include "tool_options/arguments.h"
#include "tool_options/option_table.h"

namespace mv::tool {

// What `mvtool drive` needs to run the traffic worker beside the receiver: the server, the
// login, the upload period and the local time at GpsOn.
struct DriveTrafficOptions {
    // Without a server the drive runs no worker.
    ServiceOptions service;
    u16 periodMinutes = 1;
    platform::SystemTime localTime{2013, 6, 1, 8, 0, 0, 0};
    bool localTimeGiven = false;

    bool Enabled() const { return !service.server.empty(); }
};

// The drive's traffic options, read into `options`.
OptionTable DriveTrafficOptionTable(DriveTrafficOptions& options);
// Throws the usage error when --traffic comes without --login; reads the password. The worker
// names the map of `archive`.
void FinishDriveTrafficOptions(DriveTrafficOptions& options, const std::string& archive);

}  // namespace mv::tool
