#pragma once

#include <optional>

#include "net/traffic_worker.h"
#include "platform/locks/mutex.h"
#include "platform/thread_safety.h"

namespace mv {

class MaravelDoc;

// The traffic worker with the document as its host: the document's connection settings, its
// open map and its context. The worker's thread reads a copy of the settings and the map's
// identity, never the document's own, which the user-interface thread changes.
class CARIWorker final : public ARIClient::CWorker {
public:
    explicit CARIWorker(MaravelDoc& document) : document_(document) {}
    // The thread ends before the host it asks goes.
    ~CARIWorker() override { Stop(); }
    CARIWorker(const CARIWorker&) = delete;
    CARIWorker& operator=(const CARIWorker&) = delete;

    // Takes the copy again; on the user-interface thread, whenever the settings or the open map
    // may have changed.
    void Refresh();

    bool GetConnectionSettings(ARIClient::ConnectionSettings& settings) override;
    bool GetMapInfo(ARIClient::MapInfo& info) override;
    ARIClient::TrafficContext* GetContext() override;
    // Traces "traffic upload N ok|failed".
    void OnUpload(u32 taken, bool accepted) override;

private:
    MaravelDoc& document_;
    platform::Mutex mutex_;
    // None without a login and a password.
    std::optional<ARIClient::ConnectionSettings> settings_ GUARDED_BY(mutex_);
    // None without an open map.
    std::optional<ARIClient::MapInfo> map_ GUARDED_BY(mutex_);
};

}  // namespace mv
