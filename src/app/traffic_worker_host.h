#pragma once

#include "net/traffic_worker.h"

namespace mv {

class MaravelDoc;

// The traffic worker with the document as its host: the document's connection settings, its
// open map and its context.
class CARIWorker final : public ARIClient::CWorker {
public:
    explicit CARIWorker(MaravelDoc& document) : document_(document) {}
    // The thread ends before the host it asks goes.
    ~CARIWorker() override { Stop(); }
    CARIWorker(const CARIWorker&) = delete;
    CARIWorker& operator=(const CARIWorker&) = delete;

    bool GetConnectionSettings(ARIClient::ConnectionSettings& settings) override;
    bool GetMapInfo(ARIClient::MapInfo& info) override;
    ARIClient::TrafficContext* GetContext() override;

private:
    MaravelDoc& document_;
};

}  // namespace mv
