#include "app/traffic_worker_host.h"

#include "app/maravel_doc.h"

namespace mv {

bool CARIWorker::GetConnectionSettings(ARIClient::ConnectionSettings& settings) {
    const DocumentSettings& kept = document_.settings;
    if (kept.login.empty() || kept.password.empty()) return false;
    settings.server = kept.trafficServer;
    settings.port = kept.trafficPort;
    settings.login = kept.login;
    settings.password = kept.password;
    settings.connectTimeoutSeconds = kept.connectTimeout;
    settings.attempts = kept.connectAttempts;
    settings.attemptWaitSeconds = kept.attemptWait;
    return true;
}

bool CARIWorker::GetMapInfo(ARIClient::MapInfo& info) {
    const AppContext& context = document_.context;
    const std::u16string_view path = context.GetDocumentPath();
    if (path.empty() || !context.catalog.HasDocument()) return false;
    std::u16string_view name = path.substr(path.find_last_of(u"/\\") + 1);
    name = name.substr(0, name.find(u'.'));
    info.name = name;
    info.version = context.catalog.version;
    info.subversion = context.catalog.subversion;
    return true;
}

ARIClient::TrafficContext* CARIWorker::GetContext() {
    return &document_.context;
}

}  // namespace mv
