#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "net/exchange_abort.h"
#include "net/exchange_connection.h"
#include "net/monitoring_records.h"

namespace mv {

// Where and as whom a monitoring exchange connects.
struct MonitoringConnection {
    std::u16string server;
    u32 port = 0;
    std::u16string login;
    std::u16string password;
    // The Internet connection stays up after the exchange.
    bool hold = true;
    ConnectLimits limits;
    // Through which another thread may end the exchange at once; none: only its own end.
    ExchangeAbort* abort = nullptr;
    // Each step lands in History.txt.
    bool log = true;
};

// Outcomes of the two exchanges; the numbers are the service's own.
enum MonitoringOutcome : i32 {
    kMonitoringDone = 0,
    kMonitoringNotConnected = 1,
    kMonitoringMagicNotSent = 2,
    kMonitoringNoFirstAnswer = 3,
    kMonitoringFirstAnswerRefused = 4,
    kMonitoringNoKey = 5,
    kMonitoringRequestNotSent = 6,
    kMonitoringNoLoginAnswer = 7,
    kMonitoringNoAccess = 8,
    kMonitoringLoginRefused = 9,
    // No login or password; for the targets also the block that did not come, for the tracks
    // the request list that did not go out.
    kMonitoringNoLoginOrSent = 10,
    kMonitoringNoListAnswer = 11,
    kMonitoringListRefused = 12,
    kMonitoringTargetsUnreadable = 13,
    kMonitoringNoTracks = 13,
    kMonitoringTracksUnreadable = 14,
    kMonitoringAckNotSent = 15,
};

// No block of the monitoring service comes near this; a larger one is a broken or hostile peer.
inline constexpr u32 kLargestMonitoringBlock = 16u << 20;

// The target list exchange ("ZN03"): the server's targets in `targets` when the outcome is 0.
i32 ExchangeTargets(const MonitoringConnection& connection, std::vector<MonitoringTarget>& targets);

// The track update exchange ("ZN04") for `requests`: the server's tracks in `tracks` when the
// outcome is 0. A set `stop` gives up, with outcome 0, before the connection is made.
i32 ExchangeTracks(const MonitoringConnection& connection,
                   const std::vector<MonitoringTrackRequest>& requests,
                   std::vector<MonitoringTrack>& tracks, const std::atomic<bool>& stop);

}  // namespace mv
