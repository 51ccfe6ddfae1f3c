#include "app/document/services/traffic_worker_host.h"

#include "app/document/maravel_doc.h"
#include "app/document/services/traffic_host_parts.h"
#include "platform/locks/lock_guard.h"

namespace mv {

void CARIWorker::Refresh() {
    auto settings = TrafficConnectionOf(document_.settings);
    auto map = TrafficMapOf(document_.context);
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
    TraceTrafficUpload(taken, accepted);
}

ARIClient::TrafficContext* CARIWorker::GetContext() {
    return &document_.context;
}

}  // namespace mv
