#include "tool_worker.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "core/map/context/map_catalog.h"
#include "platform/text/text.h"

namespace mv::tool {

bool ToolWorker::GetConnectionSettings(ARIClient::ConnectionSettings& settings) {
    if (options_.login.empty() || options_.password.empty()) return false;
    settings = {options_.server,         options_.port,     options_.login,       options_.password,
                options_.timeoutSeconds, options_.attempts, options_.waitSeconds, options_.hold};
    return true;
}

bool ToolWorker::GetMapInfo(ARIClient::MapInfo& info) {
    if (!map_) return false;
    info = *map_;
    return true;
}

void ToolWorker::WakeAndWait() {
    const u32 before = ExchangeCount();
    Wake();
    WaitForExchangeAfter(before);
}

void ToolWorker::WaitForExchangeAfter(u32 exchanges) {
    // The wall's time: the exchange's socket waits are real ones.
    while (Running() && (ExchangeCount() == exchanges || !IsIdle()))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

std::optional<ARIClient::MapInfo> MapIdentity(const std::string& path) {
    MapCatalog catalog;
    if (catalog.ParseCatalog(path) != kCatalogParsed) return std::nullopt;
    std::string name = std::filesystem::path(path).filename().string();
    name = name.substr(0, name.find('.'));
    return ARIClient::MapInfo{platform::Utf8ToUtf16(name), catalog.version, catalog.subversion};
}

}  // namespace mv::tool
