#include "net/exchange_connection.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "net/edition_traits.h"
#include "platform/ports/connection_manager.h"
#include "platform/text/code_page.h"
#include "platform/text/text.h"
#include "platform/time/clock.h"

namespace mv {
namespace {

std::u16string AsciiText(std::string_view text) {
    return std::u16string(text.begin(), text.end());
}

std::u16string ManagerFailureText(const platform::InternetRequest& request) {
    if constexpr (NetEditionTraits::kOlder) return u" - failed";
    std::array<char, 48> text{};
    std::snprintf(text.data(), text.size(), " - failed (%x-%x)", request.code, request.status);
    return AsciiText(text.data());
}

std::u16string ExtraAttemptLine(const ConnectionTexts& texts, u32 attempt, u32 waitSeconds) {
    return std::u16string(texts.extraAttempt) + AsciiText(std::to_string(attempt)) + u" after " +
           AsciiText(std::to_string(waitSeconds)) + u" sec";
}

// The host name as the resolver takes it: the settings' text in the ANSI code page.
std::string HostName(const std::u16string& server) {
    if (server.empty()) return {};
    std::string bytes(server.size() * 2, '\0');
    const i32 length = WideToMultiByteString(0, server.data(), static_cast<i32>(server.size()),
                                             bytes.data(), static_cast<i32>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(std::max(length, 0)));
    return bytes;
}

bool Stopped(const std::atomic<bool>* stop) {
    return stop != nullptr && *stop;
}

// Waits `seconds` on the program's clock, looking at `stop` at every step of it, so that a
// program that closes need not wait out an hour between attempts. False when stopped.
bool WaitBeforeAttempt(u32 seconds, const std::atomic<bool>* stop) {
    constexpr u32 kStepMs = 100;
    const u32 wait = seconds * 1000;
    const u32 start = platform::TickCount();
    for (;;) {
        if (Stopped(stop)) return false;
        const u32 passed = platform::TickCount() - start;
        if (passed >= wait) return true;
        platform::Sleep(std::min(kStepMs, wait - passed));
    }
}

}  // namespace

ConnectLimits ClampConnectLimits(i64 timeoutSeconds, i64 attempts, i64 waitSeconds) {
    return {
        static_cast<u32>(std::clamp<i64>(timeoutSeconds, 0, 0xFFFFFFFF / 1000)),
        static_cast<u32>(std::clamp<i64>(attempts, 0, kMostConnectAttempts)),
        static_cast<u32>(std::clamp<i64>(waitSeconds, kShortestAttemptWait, kLongestAttemptWait))};
}

bool InternetConnection::Establish(HistoryLog::Slot log, const ConnectionTexts& texts,
                                   u32 timeoutSeconds, bool hold) {
    const platform::InternetRequest request =
        platform::EstablishInternetConnection(timeoutSeconds * 1000);
    if (!hold) handle_ = request.handle;
    const bool connected = request.code == 0;
    HistoryLog::LogWide(log, std::u16string(texts.connection) +
                                 (connected ? u" - OK" : ManagerFailureText(request)));
    return connected;
}

void InternetConnection::Release(HistoryLog::Slot log, const ConnectionTexts& texts) {
    if (handle_ == 0) return;
    const bool released = platform::ReleaseInternetConnection(handle_) == 0;
    handle_ = 0;
    const std::string_view line = released ? texts.released : texts.releaseFailed;
    HistoryLog::Log(log, "%.*s", static_cast<int>(line.size()), line.data());
}

bool ConnectWithAttempts(CSocket& socket, const std::u16string& server, u32 port,
                         std::u16string connectLine, const ConnectLimits& limits,
                         HistoryLog::Slot log, const ConnectionTexts& texts,
                         const std::atomic<bool>* stop, u32 firstAttempt) {
    const std::string host = HostName(server);
    u32 attempt = firstAttempt;
    if (attempt != 0) connectLine = ExtraAttemptLine(texts, attempt, limits.waitSeconds);
    while (!socket.Connect(host, port)) {
        if (attempt < limits.attempts && Stopped(stop)) {
            HistoryLog::LogWide(log, connectLine + std::u16string(texts.stopped));
            return false;
        }
        HistoryLog::LogWide(log, connectLine + u" - failed");
        if (attempt >= limits.attempts) return false;
        ++attempt;
        connectLine = ExtraAttemptLine(texts, attempt, limits.waitSeconds);
        if (!WaitBeforeAttempt(limits.waitSeconds, stop)) {
            HistoryLog::LogWide(log, connectLine + std::u16string(texts.stopped));
            return false;
        }
    }
    HistoryLog::LogWide(log, connectLine + u" - OK");
    return true;
}

ConnectOutcome EstablishAndConnect(InternetConnection& connection, CSocket& socket,
                                   const std::u16string& server, u32 port,
                                   std::u16string connectLine, const ConnectLimits& limits,
                                   bool hold, HistoryLog::Slot log, const ConnectionTexts& texts,
                                   const std::atomic<bool>* stop) {
    u32 firstAttempt = 0;
    if (!connection.Establish(log, texts, limits.timeoutSeconds, hold)) {
        if constexpr (!NetEditionTraits::kOlder) return ConnectOutcome::kNoInternet;
        firstAttempt = 1;
    }
    return ConnectWithAttempts(socket, server, port, std::move(connectLine), limits, log, texts,
                               stop, firstAttempt)
               ? ConnectOutcome::kConnected
               : ConnectOutcome::kNoSocket;
}

}  // namespace mv
