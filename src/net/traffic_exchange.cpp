// One exchange of the traffic worker with the traffic server ("ZN02").
#include <algorithm>
#include <iterator>
#include <string>

#include "net/edition_traits.h"
#include "net/exchange_connection.h"
#include "net/framing.h"
#include "net/history_log.h"
#include "net/service_records.h"
#include "net/traffic_worker.h"
#include "platform/text/text.h"
#include "platform/time/calendar.h"
#include "platform/time/clock.h"

namespace mv::ARIClient {
namespace {

constexpr bool kOlder = NetEditionTraits::kOlder;
constexpr u32 kTrafficRequestNumber = kOlder ? 0 : 256;
constexpr u16 kTrafficGoOn = 1;
constexpr u16 kTrafficAccessDenied = 7;
constexpr i32 kTrafficDenied = 2;

constexpr ConnectionTexts kTrafficTexts{kOlder ? u"ARI - Establishing connection to 'The Internet'"
                                               : u"ARI - Connection to 'The Internet'",
                                        u"ARI - Extra attempt ",
                                        kOlder ? "ARI info - Disconnect from 'The Internet' - OK"
                                               : "ARI - Disconnect from 'The Internet' - OK",
                                        "ARI error - Disconnect from 'The Internet' - failed",
                                        u" - failed"};
constexpr const char* kSentLine = kOlder ? "ARI info - sent %d records" : "ARI - sent %d records";
constexpr const char* kClosedLine =
    kOlder ? "ARI info - Close connection" : "ARI - Close connection";

// The count, then each record's edge and times: 12 bytes a record in the current edition, 28 in
// the older one, whose times travel in the time form.
void WriteTransitImage(CMemFileEx& file, const std::vector<TransitRecord>& records) {
    ImageWriter image(file);
    image.WriteDword(static_cast<u32>(records.size()));
    for (const TransitRecord& record : records) {
        image.WriteDword(static_cast<u32>(record.edge));
        if constexpr (kOlder) {
            image.WriteTime(static_cast<i64>(record.entry));
            image.WriteTime(static_cast<i64>(record.exit));
        } else {
            image.WriteDword(record.entry);
            image.WriteDword(record.exit);
        }
    }
}

void WriteMapIdentity(CMemFileEx& file, const MapInfo& map) {
    ImageWriter image(file);
    image.WriteString(map.name);
    image.WriteWord(map.version);
    image.WriteWord(map.subversion);
    // The device's wall-clock time, as the transits' times are.
    image.WriteTime(platform::CalendarSeconds(platform::LocalTime()));
}

// The records an exchange sends: taken before it connects in the current edition, once the
// server has accepted the map in the older one.
struct TransitUpload {
    CMemFileEx image;
    std::vector<TransitRecord> records;
};

// The user's jam reports among the records: they, unlike the passages, have no exit.
std::vector<TransitRecord> JamReportsOf(const std::vector<TransitRecord>& records) {
    std::vector<TransitRecord> reports;
    std::ranges::copy_if(records, std::back_inserter(reports),
                         [](const TransitRecord& record) { return record.exit == 0; });
    return reports;
}

// Takes the records off the context's list into the upload; false (logged) when the list could
// not be locked.
bool TakeTransits(TrafficContext& context, TransitUpload& upload, HistoryLog::Slot log) {
    const std::optional<std::vector<TransitRecord>> records = context.TakeEdgeTransits();
    if (!records) {
        HistoryLog::Log(log, "ARI error - #0001");
        return false;
    }
    upload.records = *records;
    WriteTransitImage(upload.image, upload.records);
    return true;
}

// What the talk with the server came to.
struct TrafficTalk {
    i32 result = 0;
    bool accepted = false;
};

// An answer of 1 goes on; anything else is logged. Where `sevenDenies`, 7 is access denied.
bool ExpectGoOn(CSocket& socket, HistoryLog::Slot log, TrafficTalk& talk, bool sevenDenies,
                const char* notReceived, const char* refused) {
    u16 answer = 0;
    if (!ReceiveAnswerCode(socket, answer)) {
        HistoryLog::Log(log, "%s", notReceived);
        return false;
    }
    if (answer == kTrafficGoOn) return true;
    if (sevenDenies && answer == kTrafficAccessDenied) {
        HistoryLog::Log(log, "ARI error - Access denied");
        talk.result = kTrafficDenied;
    } else {
        HistoryLog::Log(log, "%s", refused);
    }
    return false;
}

// From the magic to the server's last answer.
TrafficTalk TalkToTrafficServer(CWorker& worker, CSocket& socket, HistoryLog::Slot log,
                                const ConnectionSettings& settings, TrafficContext& context,
                                TransitUpload& upload) {
    TrafficTalk talk;
    if (!SendMagic(socket, "ZN02")) {
        HistoryLog::Log(log, "ARI error - #0003");
        return talk;
    }
    if (!ExpectGoOn(socket, log, talk, false, "ARI error - #0004", "ARI error - #0005"))
        return talk;
    u8 key = 0;
    if (!socket.ReceiveExact(&key, 1)) {
        HistoryLog::Log(log, "ARI error - #0006");
        return talk;
    }
    CMemFileEx request;
    ImageWriter writer(request);
    CRequest{settings.login, settings.password, kTrafficRequestNumber}.Serialize(writer);
    if (!SendMaskedObject(socket, request, key)) {
        HistoryLog::Log(log, "ARI error - #0007");
        return talk;
    }
    if (!ExpectGoOn(socket, log, talk, true, "ARI error - #0008", "ARI error - #0010")) return talk;
    MapInfo map;
    if (!worker.GetMapInfo(map)) {
        HistoryLog::Log(log, "ARI error - #0016");
        return talk;
    }
    CMemFileEx identity;
    WriteMapIdentity(identity, map);
    CMemFileEx length;
    ImageWriter(length).WriteDword(static_cast<u32>(identity.bytes.size()));
    if (!socket.SendAll(length.bytes.data(), length.bytes.size())) {
        HistoryLog::Log(log, "ARI error - #0017");
        return talk;
    }
    if (!socket.SendAll(identity.bytes.data(), identity.bytes.size())) {
        HistoryLog::Log(log, "ARI error - #0018");
        return talk;
    }
    if (!ExpectGoOn(socket, log, talk, true, "ARI error - #0014", "ARI error - #0015")) return talk;
    if constexpr (kOlder) {
        if (!TakeTransits(context, upload, log)) return talk;
    }
    SendMaskedObject(socket, upload.image, 0);
    if (!ExpectGoOn(socket, log, talk, false, "ARI error - #0011", "ARI error - #00012"))
        return talk;
    HistoryLog::Log(log, kSentLine, static_cast<int>(upload.records.size()));
    HistoryLog::Log(log, "%s", kClosedLine);
    talk.accepted = true;
    return talk;
}

}  // namespace

i32 CWorker::Exchange() {
    ++exchanges_;
    lastTaken_ = 0;
    lastAccepted_ = false;
    HistoryLog::Slot log = nullptr;
    HistoryLog::Acquire(log);
    const i32 result = ExchangeWithLog(log);
    HistoryLog::Release(log);
    lastResult_ = result;
    if (lastTaken_ != 0) OnUpload(lastTaken_, lastAccepted_);
    return result;
}

i32 CWorker::ExchangeWithLog(HistoryLog::Slot log) {
    TrafficContext* context = GetContext();
    if (context == nullptr) {
        HistoryLog::Log(log, "ARI error - #0013");
        return 0;
    }
    if constexpr (kOlder) {
        if (!context->HasEdgeTransits()) return 0;
    }
    ConnectionSettings settings;
    if (!GetConnectionSettings(settings)) {
        HistoryLog::Log(log, "ARI error - #0020");
        return 0;
    }
    TransitUpload upload;
    if constexpr (!kOlder) {
        if (!TakeTransits(*context, upload, log) || upload.records.empty()) return 0;
    }

    const ConnectLimits limits = ClampConnectLimits(settings.connectTimeoutSeconds,
                                                    settings.attempts, settings.attemptWaitSeconds);
    CSocket socket(NetEditionTraits::SocketTimeout(limits.timeoutSeconds));
    const ExchangeAbort::Use abortable(&abort_, socket);
    InternetConnection connection;
    TrafficTalk talk;
    // The older worker does not look at its stop flag between the attempts.
    const ConnectOutcome outcome = EstablishAndConnect(
        connection, socket, settings.server, settings.port,
        u"ARI - Connect to socket " + settings.server + u":" +
            platform::Utf8ToUtf16(std::to_string(settings.port)),
        limits, settings.holdConnection, log, kTrafficTexts, kOlder ? nullptr : &stop_);
    // The records go out in one frame, whose bytes earn the exchange their time as they go.
    socket.SetLimit(platform::TickDeadline::In(ExchangeTime(socket.Timeout())));
    if (outcome == ConnectOutcome::kConnected)
        talk = TalkToTrafficServer(*this, socket, log, settings, *context, upload);
    else if (outcome == ConnectOutcome::kNoSocket)
        HistoryLog::Log(log, "ARI error - #0002");
    socket.Close();
    connection.Release(log, kTrafficTexts);
    // Stale passages are worth nothing to the server; a jam report the user asked to send is
    // sent until the server has acknowledged it.
    if (!talk.accepted) {
        const std::vector<TransitRecord> reports = JamReportsOf(upload.records);
        if (!reports.empty()) context->KeepJamReports(reports);
    }
    lastTaken_ = static_cast<u32>(upload.records.size());
    lastAccepted_ = talk.accepted;
    return talk.result;
}

}  // namespace mv::ARIClient
