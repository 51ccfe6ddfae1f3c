#include "net/monitoring_exchange.h"

#include <functional>
#include <string_view>

#include "net/framing.h"
#include "net/history_log.h"
#include "net/service_records.h"
#include "platform/text/text.h"

namespace mv {
namespace {

constexpr u32 kMonitoringRequestNumber = 256;
constexpr u16 kMonitoringGoOn = 1;
constexpr u16 kMonitoringAccessDenied = 7;

constexpr ConnectionTexts kTargetsTexts{u"MNT - Connection to 'The Internet'", u"Extra attempt ",
                                        "MNT info - Disconnect from 'The Internet' - OK",
                                        "MNT error - Disconnect from 'The Internet' - failed",
                                        u" - canceled"};
constexpr ConnectionTexts kTracksTexts{
    u"MNT - Establishing connection to 'The Internet'", u"Extra attempt ",
    "MNT info - Disconnect from 'The Internet' - OK",
    "MNT error - Disconnect from 'The Internet' - failed", u" - canceled"};

// From the magic to the answer to the login: 0 when the server let the client in, else the
// step's outcome. `key` is the session's.
i32 OpenSession(CSocket& socket, std::string_view magic, const MonitoringConnection& connection,
                u8& key) {
    if (!SendMagic(socket, magic)) return kMonitoringMagicNotSent;
    u16 answer = 0;
    if (!ReceiveAnswerCode(socket, answer)) return kMonitoringNoFirstAnswer;
    if (answer != kMonitoringGoOn) return kMonitoringFirstAnswerRefused;
    if (!socket.ReceiveExact(&key, 1)) return kMonitoringNoKey;
    CMemFileEx request;
    ImageWriter writer(request);
    CRequest{connection.login, connection.password, kMonitoringRequestNumber}.Serialize(writer);
    if (!SendMaskedObject(socket, request, key)) return kMonitoringRequestNotSent;
    if (!ReceiveAnswerCode(socket, answer)) return kMonitoringNoLoginAnswer;
    if (answer == kMonitoringAccessDenied) return kMonitoringNoAccess;
    if (answer != kMonitoringGoOn) return kMonitoringLoginRefused;
    return kMonitoringDone;
}

// Reads a list from a masked block; false when it is not one whole list.
template <typename Record>
bool ReadListBlock(const CMemFileEx& block, std::vector<Record>& list) {
    ImageReader image(block.bytes);
    return SerializeList(list, image);
}

// Runs `talk` on a connected socket between the connection's making and its release.
i32 WithConnection(const MonitoringConnection& connection, const ConnectionTexts& texts,
                   const std::atomic<bool>* stop,
                   const std::function<i32(CSocket&, HistoryLog::Slot)>& talk) {
    if (connection.login.empty() || connection.password.empty()) return kMonitoringNoLoginOrSent;
    HistoryLog::Slot log = nullptr;
    if (connection.log) HistoryLog::Acquire(log);
    CSocket socket(std::chrono::seconds(connection.limits.timeoutSeconds));
    const ExchangeAbort::Use abortable(connection.abort, socket);
    const std::u16string connectLine = u"MNT - Connect to " + connection.server + u"(" +
                                       platform::Utf8ToUtf16(std::to_string(connection.port)) +
                                       u")";
    i32 outcome = kMonitoringNotConnected;
    InternetConnection internet;
    if (stop != nullptr && *stop) {
        HistoryLog::LogWide(log, connectLine + u" - canceled");
        outcome = kMonitoringDone;
    } else if (internet.Establish(log, texts, connection.limits.timeoutSeconds, connection.hold)) {
        if (ConnectWithAttempts(socket, connection.server, connection.port, connectLine,
                                connection.limits, log, texts, stop)) {
            socket.SetLimit(platform::TickDeadline::In(ExchangeTime(socket.Timeout())));
            outcome = talk(socket, log);
        } else if (stop != nullptr && *stop) {
            outcome = kMonitoringDone;
        }
    }
    socket.Close();
    internet.Release(log, texts);
    HistoryLog::Release(log);
    return outcome;
}

}  // namespace

i32 ExchangeTargets(const MonitoringConnection& connection,
                    std::vector<MonitoringTarget>& targets) {
    return WithConnection(connection, kTargetsTexts, nullptr,
                          [&](CSocket& socket, HistoryLog::Slot log) {
                              u8 key = 0;
                              if (const i32 outcome = OpenSession(socket, "ZN03", connection, key))
                                  return outcome;
                              CMemFileEx block;
                              if (!ReadMaskedBlock(socket, block, key, kLargestMonitoringBlock))
                                  return i32{kMonitoringNoLoginOrSent};
                              std::vector<MonitoringTarget> received;
                              if (!ReadListBlock(block, received))
                                  return i32{kMonitoringTargetsUnreadable};
                              // A lost acknowledgement changes nothing: the list came whole.
                              SendAnswerCode(socket, kMonitoringGoOn);
                              targets = std::move(received);
                              HistoryLog::Log(log, "MNT info - Close connection");
                              return i32{kMonitoringDone};
                          });
}

i32 ExchangeTracks(const MonitoringConnection& connection,
                   const std::vector<MonitoringTrackRequest>& requests,
                   std::vector<MonitoringTrack>& tracks, const std::atomic<bool>& stop) {
    return WithConnection(connection, kTracksTexts, &stop, [&](CSocket& socket, HistoryLog::Slot) {
        u8 key = 0;
        if (const i32 outcome = OpenSession(socket, "ZN04", connection, key)) return outcome;
        CMemFileEx list;
        ImageWriter writer(list);
        SerializeList(requests, writer);
        if (!SendMaskedObject(socket, list, key)) return i32{kMonitoringNoLoginOrSent};
        u16 answer = 0;
        if (!ReceiveAnswerCode(socket, answer)) return i32{kMonitoringNoListAnswer};
        if (answer != kMonitoringGoOn) return i32{kMonitoringListRefused};
        CMemFileEx block;
        if (!ReadMaskedBlock(socket, block, key, kLargestMonitoringBlock))
            return i32{kMonitoringNoTracks};
        std::vector<MonitoringTrack> received;
        if (!ReadListBlock(block, received)) return i32{kMonitoringTracksUnreadable};
        if (!SendAnswerCode(socket, kMonitoringGoOn)) return i32{kMonitoringAckNotSent};
        tracks = std::move(received);
        return i32{kMonitoringDone};
    });
}

}  // namespace mv
