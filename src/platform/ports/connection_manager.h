#pragma once

#include <functional>
#include <optional>

#include "platform/int_types.h"

namespace mv::platform {

// What the device's connection manager answered when asked for the Internet.
struct InternetRequest {
    u32 code = 0;    // 0: connected
    u32 status = 0;  // the manager's connection status
    u32 handle = 0;  // to release; 0 when none was made
};

// A failure the manager should answer with (code, status), or none for success.
struct ConnectionManagerFailure {
    u32 code = 0;
    u32 status = 0;
};

// Establishes the data connection to the Internet within `timeoutMs`. There is no manager on
// this system, so this succeeds, unless $MARAVEL_CONNMGR is "fail:CODE:STATUS" (decimal) or a
// test installed a failure.
InternetRequest EstablishInternetConnection(u32 timeoutMs);
// Lets a connection made above go; 0 when it went.
u32 ReleaseInternetConnection(u32 handle);

// Makes every later request fail as `failure` says; none gives success back.
void SetConnectionManagerFailure(std::optional<ConnectionManagerFailure> failure);

}  // namespace mv::platform
