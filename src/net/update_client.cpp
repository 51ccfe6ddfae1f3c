#include "net/update_client.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <string_view>

#include "net/edition_traits.h"
#include "net/exchange_abort.h"
#include "net/exchange_connection.h"
#include "net/framing.h"
#include "net/history_log.h"
#include "net/service_records.h"
#include "net/update_file_name.h"
#include "platform/files/atomic_file.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "platform/time/clock.h"
#include "platform/time/file_time.h"

namespace mv {
namespace {

constexpr u32 kUpdateRequestNumber = 287;
constexpr u16 kUpdateLoginAccepted = 1;
constexpr u16 kUpdateAccessDeniedCode = 7;
constexpr u16 kUpdateItemFile = 3;
constexpr u16 kUpdateItemNotification = 4;
constexpr u16 kUpdateItemsEnd = 5;
constexpr u16 kUpdateReady = 2;
constexpr u16 kUpdateTaken = 1;
// More items than any update hands out: a server that goes on past it keeps the user waiting and
// History.txt growing for nothing.
constexpr u32 kMostUpdateItems = 1000;
// What a bubble shows of one notification on the largest screen, and more: the rest of a longer
// text is dropped.
constexpr std::size_t kLongestNotification = 4096;
// A notification's frame: its name, its time and a text of that length, with room to spare. A
// larger one is a broken or hostile server's, refused before its bytes take memory.
constexpr u32 kLargestNotificationFrame = 64u << 10;
// Notifications one exchange keeps for its caller, each a bubble of its own; later ones are taken
// and dropped.
constexpr std::size_t kMostNotifications = 64;

constexpr ConnectionTexts kUpdateTexts{NetEditionTraits::kOlder
                                           ? u"Establishing connection to 'The Internet'"
                                           : u"Connection to 'The Internet'",
                                       u"Extra attempt ", "Disconnect from 'The Internet' - OK",
                                       "Disconnect from 'The Internet' - failed", u" - failed"};
// The older edition's spelling is kept: it is a log text that peers may look for.
constexpr std::u16string_view kUpdateConnectWords =
    NetEditionTraits::kOlder ? u"Connect to soket " : u"Connect to socket ";

std::atomic<bool> updateCheckRunning{false};

// Everything one check holds, let go on every way out.
struct UpdateExchange {
    const UpdateCheckRequest& request;
    std::vector<std::u16string>& notes;
    const UpdateItemObserver& observer;
    HistoryLog::Slot log = nullptr;
    u32 result = kUpdateOtherFailure;
    std::u16string mapName;
    std::size_t notesKept = 0;

    void Tell(UpdateItemEvent::Kind kind, std::u16string text, u64 size = 0) const {
        if (observer) observer({kind, std::move(text), size});
    }
};

// A transfer that broke off: the exchange failed, in either edition, whatever came before.
void BrokeOff(UpdateExchange& exchange, const char* line) {
    HistoryLog::Log(exchange.log, "%s", line);
}

// " [%#d.%#m.%y %#H:%M]" of the file's instant in local time; nothing for an instant that has
// no local time.
std::u16string UpdateFileStamp(i64 seconds) {
    const std::optional<platform::SystemTime> local = platform::SystemLocalTimeAt(seconds);
    if (!local) return {};
    std::array<char, 48> stamp{};
    std::snprintf(stamp.data(), stamp.size(), " [%d.%d.%02d %d:%02d]", local->day, local->month,
                  local->year % 100, local->hour, local->minute);
    return platform::Utf8ToUtf16(stamp.data());
}

void SaveUpdateFile(UpdateExchange& exchange, CSocket& socket, const CFilePackage& package) {
    const std::filesystem::path folder = platform::ProgramFolder();
    const std::string name = platform::Utf16ToUtf8(package.name);
    const std::u16string line =
        u"Save file \"" + platform::Utf8ToUtf16(folder.string()) + u"/" + package.name + u"\"";
    const std::string_view contents(reinterpret_cast<const char*>(package.data.data()),
                                    package.data.size());
    if (!IsSavableUpdateName(package.name, exchange.request.mapPath) ||
        !platform::WriteFileAtomically(folder / name, contents,
                                       platform::FileDurability::kUnsynced)) {
        HistoryLog::LogWide(exchange.log, line + u" - failed");
        exchange.Tell(UpdateItemEvent::Kind::kRefused, package.name);
        return;
    }
    if (!SendAnswerCode(socket, kUpdateTaken)) HistoryLog::Log(exchange.log, "Send failed [4]");
    platform::SetFileTimes(folder / name, package.time);
    HistoryLog::LogWide(exchange.log, line + UpdateFileStamp(package.time) + u" - OK");
    if (IsUpdateFileOfMap(package.name, exchange.mapName, u".prod.upd"))
        exchange.result |= kUpdateSavedCorrections;
    else if (IsUpdateFileOfMap(package.name, exchange.mapName, u".jam"))
        exchange.result |= kUpdateSavedJams;
    exchange.Tell(UpdateItemEvent::Kind::kSaved, package.name, package.data.size());
}

// The text of a notification: UTF-16LE up to its first NUL, and no longer than a bubble shows; an
// odd last byte is no unit.
std::u16string NotificationText(const std::vector<u8>& data) {
    std::u16string text;
    for (std::size_t at = 0; at + 1 < data.size() && text.size() < kLongestNotification; at += 2) {
        const auto unit = static_cast<char16_t>(data[at] | data[at + 1] << 8);
        if (unit == 0) break;
        text += unit;
    }
    return text;
}

void TakeNotification(UpdateExchange& exchange, CSocket& socket, const CFilePackage& package) {
    if (package.data.empty()) return;
    SendAnswerCode(socket, kUpdateTaken);
    HistoryLog::LogWide(exchange.log, u"Save notification \"" + package.name + u"\"");
    if (exchange.notesKept == kMostNotifications) return;
    std::u16string text = NotificationText(package.data);
    exchange.Tell(UpdateItemEvent::Kind::kNotification, text);
    exchange.notes.push_back(std::move(text));
    ++exchange.notesKept;
}

// The items after a login accepted, until the server ends them or the exchange breaks.
void ReceiveUpdateItems(UpdateExchange& exchange, CSocket& socket) {
    for (u32 items = 0;; ++items) {
        if (items == kMostUpdateItems) {
            HistoryLog::Log(exchange.log, "Too many items");
            return;
        }
        u16 item = 0;
        if (!ReceiveAnswerCode(socket, item)) {
            BrokeOff(exchange, "Read failed [3]");
            return;
        }
        if (item == kUpdateItemsEnd) {
            exchange.result &= 0xFFFF;
            return;
        }
        if (item != kUpdateItemFile && item != kUpdateItemNotification) {
            BrokeOff(exchange, "Unknown answer");
            return;
        }
        const bool readySent = SendAnswerCode(socket, kUpdateReady);
        if (!readySent) HistoryLog::Log(exchange.log, "Send failed [3]");
        CFilePackage package;
        if (!ReceiveObject(
                socket, package,
                item == kUpdateItemNotification ? kLargestNotificationFrame : kLargestFrame)) {
            BrokeOff(exchange, "Read failed [4]");
            return;
        }
        if (item == kUpdateItemFile)
            SaveUpdateFile(exchange, socket, package);
        else
            TakeNotification(exchange, socket, package);
        if (!readySent) return;
    }
}

// From the magic to the end of the items.
void TalkToUpdateServer(UpdateExchange& exchange, CSocket& socket) {
    exchange.mapName = UpdateMapName(exchange.request.mapPath);
    if (!SendMagic(socket, "ZN01")) {
        BrokeOff(exchange, "Send failed [1]");
        return;
    }
    u8 key = 0;
    if (!socket.ReceiveExact(&key, 1)) {
        BrokeOff(exchange, "Read failed [1]");
        return;
    }
    CMemFileEx image;
    ImageWriter writer(image);
    CRequest{exchange.request.login, exchange.request.password, kUpdateRequestNumber}.Serialize(
        writer);
    if (!SendMaskedObject(socket, image, key)) {
        BrokeOff(exchange, "Send failed [2]");
        return;
    }
    u16 answer = 0;
    if (!ReceiveAnswerCode(socket, answer)) {
        BrokeOff(exchange, "Read failed [2]");
        return;
    }
    if (answer == kUpdateAccessDeniedCode) {
        HistoryLog::Log(exchange.log, "Access denied");
        exchange.result = kUpdateAccessDenied;
        return;
    }
    if (answer != kUpdateLoginAccepted) {
        HistoryLog::Log(exchange.log, "Unknown error");
        return;
    }
    ReceiveUpdateItems(exchange, socket);
}

u32 CheckWithLog(UpdateExchange& exchange) {
    const UpdateCheckRequest& request = exchange.request;
    // The older edition sends an empty login as it is and lets the server refuse it.
    if (!NetEditionTraits::kOlder && (request.login.empty() || request.password.empty())) {
        HistoryLog::Log(exchange.log, "Cannot check updates: no login or password");
        return kUpdateOtherFailure;
    }
    const ConnectLimits limits = ClampConnectLimits(request.connectTimeoutSeconds, request.attempts,
                                                    request.attemptWaitSeconds);
    CSocket socket(NetEditionTraits::SocketTimeout(limits.timeoutSeconds));
    const ExchangeAbort::Use abortable(request.abort, socket);
    InternetConnection connection;
    const std::u16string connectLine = std::u16string(kUpdateConnectWords) + request.server + u":" +
                                       platform::Utf8ToUtf16(std::to_string(request.port)) +
                                       u" by " + request.login;
    if (EstablishAndConnect(connection, socket, request.server, request.port, connectLine, limits,
                            request.holdConnection, exchange.log, kUpdateTexts,
                            request.abort != nullptr ? &request.abort->Aborted() : nullptr) !=
        ConnectOutcome::kConnected) {
        exchange.result = kUpdateServerNotReached;
    } else {
        socket.SetLimit(platform::TickDeadline::In(ExchangeTime(socket.Timeout())));
        TalkToUpdateServer(exchange, socket);
    }
    socket.Close();
    connection.Release(exchange.log, kUpdateTexts);
    HistoryLog::Log(exchange.log, "Stop checking updates");
    return exchange.result;
}

}  // namespace

u32 RunUpdateExchange(const UpdateCheckRequest& request, std::vector<std::u16string>& notes,
                      const UpdateItemObserver& observer) {
    if (updateCheckRunning.exchange(true)) return 0;
    UpdateExchange exchange{request, notes, observer, nullptr, kUpdateOtherFailure, {}};
    if (request.log) HistoryLog::Acquire(exchange.log);
    const u32 result = CheckWithLog(exchange);
    HistoryLog::Release(exchange.log);
    updateCheckRunning = false;
    return result;
}

}  // namespace mv
