#include "app/traffic_worker_host.h"

#include <string>

#include "app/maravel_doc.h"
#include "app/trace.h"
#include "platform/lock_guard.h"

namespace mv {
namespace {

std::optional<ARIClient::ConnectionSettings> ConnectionOf(const DocumentSettings& kept) {
    if (kept.login.empty() || kept.password.empty()) return std::nullopt;
    return ARIClient::ConnectionSettings{.server = kept.trafficServer,
                                         .port = kept.trafficPort,
                                         .login = kept.login,
                                         .password = kept.password,
                                         .connectTimeoutSeconds = kept.connectTimeout,
                                         .attempts = kept.connectAttempts,
                                         .attemptWaitSeconds = kept.attemptWait,
                                         .holdConnection = kept.holdInternet};
}

std::optional<ARIClient::MapInfo> MapOf(const AppContext& context) {
    const std::u16string_view path = context.GetDocumentPath();
    if (path.empty() || !context.catalog.HasDocument()) return std::nullopt;
    std::u16string_view name = path.substr(path.find_last_of(u"/\\") + 1);
    name = name.substr(0, name.find(u'.'));
    return ARIClient::MapInfo{.name = std::u16string(name),
                              .version = context.catalog.version,
                              .subversion = context.catalog.subversion};
}

}  // namespace

void CARIWorker::Refresh() {
    auto settings = ConnectionOf(document_.settings);
    auto map = MapOf(document_.context);
    const platform::LockGuard lock(mutex_);
    settings_ = std::move(settings);
    map_ = std::move(map);
}

bool CARIWorker::GetConnectionSettings(ARIClient::ConnectionSettings& settings) {
    const platform::LockGuard lock(mutex_);
    if (!settings_) return false;
    settings = *settings_;
    return true;
}

bool CARIWorker::GetMapInfo(ARIClient::MapInfo& info) {
    const platform::LockGuard lock(mutex_);
    if (!map_) return false;
    info = *map_;
    return true;
}

void CARIWorker::OnUpload(u32 taken, bool accepted) {
    Trace("traffic upload " + std::to_string(taken) + (accepted ? " ok" : " failed"));
}

ARIClient::TrafficContext* CARIWorker::GetContext() {
    return &document_.context;
}

}  // namespace mv
