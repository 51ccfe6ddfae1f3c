#include "platform/ports/connection_manager.h"

#include <atomic>
#include <charconv>
#include <cstdlib>
#include <string_view>

#include "platform/locks/lock_guard.h"
#include "platform/locks/mutex.h"

namespace mv::platform {
namespace {

Mutex connectionFailureMutex;
std::optional<ConnectionManagerFailure> installedConnectionFailure
    GUARDED_BY(connectionFailureMutex);
std::atomic<u32> nextConnectionHandle{1};

bool ReadDecimal(std::string_view text, u32& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

// "fail:CODE:STATUS" from the environment; anything else asks for no failure.
std::optional<ConnectionManagerFailure> EnvironmentFailure() {
    const char* setting = std::getenv("MARAVEL_CONNMGR");
    if (setting == nullptr) return std::nullopt;
    std::string_view text(setting);
    constexpr std::string_view kPrefix = "fail:";
    if (!text.starts_with(kPrefix)) return std::nullopt;
    text.remove_prefix(kPrefix.size());
    const std::size_t colon = text.find(':');
    ConnectionManagerFailure failure;
    if (colon == std::string_view::npos || !ReadDecimal(text.substr(0, colon), failure.code) ||
        !ReadDecimal(text.substr(colon + 1), failure.status))
        return std::nullopt;
    return failure;
}

}  // namespace

InternetRequest EstablishInternetConnection(u32 /*timeoutMs*/) {
    std::optional<ConnectionManagerFailure> failure;
    {
        LockGuard guard(connectionFailureMutex);
        failure = installedConnectionFailure;
    }
    if (!failure) failure = EnvironmentFailure();
    if (failure && failure->code != 0) return {failure->code, failure->status, 0};
    return {0, 0, nextConnectionHandle++};
}

u32 ReleaseInternetConnection(u32 /*handle*/) {
    return 0;
}

void SetConnectionManagerFailure(std::optional<ConnectionManagerFailure> failure) {
    LockGuard guard(connectionFailureMutex);
    installedConnectionFailure = failure;
}

}  // namespace mv::platform
