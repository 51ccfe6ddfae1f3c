#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "net/framing.h"
#include "net/history_log.h"
#include "platform/int_types.h"

namespace mv {

// A client's own words for connecting and letting go.
struct ConnectionTexts {
    std::u16string_view connection;    // asking the manager for the Internet
    std::u16string_view extraAttempt;  // begins each extra attempt's line
    std::string_view released;         // the connection let go
    std::string_view releaseFailed;    // letting it go failed
    std::u16string_view stopped;  // ends the line of a failed attempt after which `stop` is set
};

// How long and how often an exchange tries to connect, within bounds that a wrong setting
// cannot push past: a negative count would otherwise try for ever.
struct ConnectLimits {
    u32 timeoutSeconds = 60;
    u32 attempts = 3;
    u32 waitSeconds = 1;
};
inline constexpr i64 kMostConnectAttempts = 100;
// Attempts a second apart at the least: a wait of 0 would knock on a closed port as fast as the
// system refuses.
inline constexpr i64 kShortestAttemptWait = 1;
inline constexpr i64 kLongestAttemptWait = 3600;
ConnectLimits ClampConnectLimits(i64 timeoutSeconds, i64 attempts, i64 waitSeconds);

// The device's Internet connection as one exchange holds it.
class InternetConnection {
public:
    // Asks the connection manager, logging the outcome on the connection line. The handle is
    // kept to be let go unless `hold` leaves the connection up for later exchanges.
    bool Establish(HistoryLog::Slot log, const ConnectionTexts& texts, u32 timeoutSeconds,
                   bool hold);
    // Lets a kept connection go and logs it; nothing when none is kept.
    void Release(HistoryLog::Slot log, const ConnectionTexts& texts);

private:
    u32 handle_ = 0;
};

// Connects `socket`, logging `connectLine` and each extra attempt with its outcome. Between
// attempts it waits on the program's clock, and gives up as soon as `stop` is set, after a failed
// attempt that was not the last or during the wait: the line of that attempt then ends with the
// texts' `stopped`. A
// first attempt above 0 starts at once with that extra attempt's line.
bool ConnectWithAttempts(CSocket& socket, const std::u16string& server, u32 port,
                         std::u16string connectLine, const ConnectLimits& limits,
                         HistoryLog::Slot log, const ConnectionTexts& texts,
                         const std::atomic<bool>* stop = nullptr, u32 firstAttempt = 0);

// How far an exchange got towards its server.
enum class ConnectOutcome { kConnected, kNoInternet, kNoSocket };

// The Internet connection, then the socket. The current edition ends at a refused
// connection-manager request; the older one goes on at once with the first extra attempt.
ConnectOutcome EstablishAndConnect(InternetConnection& connection, CSocket& socket,
                                   const std::u16string& server, u32 port,
                                   std::u16string connectLine, const ConnectLimits& limits,
                                   bool hold, HistoryLog::Slot log, const ConnectionTexts& texts,
                                   const std::atomic<bool>* stop = nullptr);

}  // namespace mv
