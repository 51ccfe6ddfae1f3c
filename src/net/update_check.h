#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/int_types.h"

namespace mv {

class ExchangeAbort;

// Result classes of an update check, in the high half of its result: below 0x10000 the check
// succeeded, its low bits telling what it saved.
inline constexpr u32 kUpdateServerNotReached = 0x10000;
inline constexpr u32 kUpdateAccessDenied = 0x20000;
inline constexpr u32 kUpdateOtherFailure = 0x30000;
// Success bits: the open map's corrections file ("MAP.prod.upd"), its jams file ("MAP.jam") was
// saved.
inline constexpr u32 kUpdateSavedCorrections = 0x1;
inline constexpr u32 kUpdateSavedJams = 0x2;

// The older edition's signed form of a result: -1 the server was not reached, -2 access
// denied, -3 any other failure; else the success bits.
i32 OlderUpdateResult(u32 result);

// One exchange with the update service: the open map, where and as whom to connect and how.
struct UpdateCheckRequest {
    std::u16string mapPath;
    std::u16string server;
    u16 port = 0;
    std::u16string login;
    std::u16string password;
    bool log = true;
    u32 connectTimeoutSeconds = 60;
    i32 attempts = 3;
    u32 attemptWaitSeconds = 1;
    bool interactive = false;
    bool holdConnection = true;
    // Through which another thread may end the exchange at once; none for a check that only
    // its own thread may end.
    ExchangeAbort* abort = nullptr;
    // Told each notification text as it arrives, on the exchange's thread; may be empty.
    std::function<void(std::u16string_view text)> noteReceived{};
};

// Runs one update exchange: saves the files received in the program folder under their own
// names and appends the notification texts received to `notes`; the result above. Any thread.
using UpdateCheck =
    std::function<u32(const UpdateCheckRequest& request, std::vector<std::u16string>& notes)>;

// The update exchange of the program: the one installed, else the reply the input script queued
// (update-reply, update-note), else the update server's.
u32 CheckUpdates(const UpdateCheckRequest& request, std::vector<std::u16string>& notes);
// Installs `check` in place of the scripted one; none gives the scripted one back. Set before
// any thread checks.
void SetUpdateCheck(UpdateCheck check);

}  // namespace mv
