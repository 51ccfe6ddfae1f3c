#pragma once

#include <optional>

#include "app/document/classic/classic_traffic_context.h"
#include "app/settings/document_settings.h"
#include "net/traffic_worker.h"

namespace mv::classic {

class jGPSContext;

// The older edition's traffic worker over the older context: the settings it was made with and
// the map open then; the document makes a new worker when the map, the period or the login
// changes.
class ClassicTrafficWorker final : public ARIClient::CWorker {
public:
    ClassicTrafficWorker(jGPSContext& context, const DocumentSettings& kept);
    // The thread ends before the context it asks goes.
    ~ClassicTrafficWorker() override { Stop(); }
    ClassicTrafficWorker(const ClassicTrafficWorker&) = delete;
    ClassicTrafficWorker& operator=(const ClassicTrafficWorker&) = delete;

    bool GetConnectionSettings(ARIClient::ConnectionSettings& settings) override;
    bool GetMapInfo(ARIClient::MapInfo& info) override;
    ARIClient::TrafficContext* GetContext() override { return &traffic_; }
    // Traces "traffic upload N ok|failed".
    void OnUpload(u32 taken, bool accepted) override;

private:
    ClassicTrafficContext traffic_;
    // Set once before the thread starts, only read after.
    const std::optional<ARIClient::ConnectionSettings> settings_;
    const std::optional<ARIClient::MapInfo> map_;
};

}  // namespace mv::classic
