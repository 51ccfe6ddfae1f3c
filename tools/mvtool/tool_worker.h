#pragma once

#include <functional>
#include <optional>
#include <string>

#include "net/traffic_worker.h"
#include "service_options.h"

namespace mv::tool {

// The traffic worker of a command: connects as the options say, names the map it was given and
// takes the records of `context`; `onUpload` hears of each exchange that took records.
class ToolWorker final : public ARIClient::CWorker {
public:
    using UploadHook = std::function<void(u32 taken, bool accepted)>;

    ToolWorker(const ServiceOptions& options, ARIClient::TrafficContext& context,
               std::optional<ARIClient::MapInfo> map, UploadHook onUpload = {})
        : options_(options),
          context_(context),
          map_(std::move(map)),
          onUpload_(std::move(onUpload)) {}
    ~ToolWorker() override { Stop(); }
    ToolWorker(const ToolWorker&) = delete;
    ToolWorker& operator=(const ToolWorker&) = delete;

    bool GetConnectionSettings(ARIClient::ConnectionSettings& settings) override;
    bool GetMapInfo(ARIClient::MapInfo& info) override;
    ARIClient::TrafficContext* GetContext() override { return &context_; }
    void OnUpload(u32 taken, bool accepted) override {
        if (onUpload_) onUpload_(taken, accepted);
    }

    // Wakes the worker and waits until the exchange that the wake-up began has ended.
    void WakeAndWait();
    // Waits until an exchange after the first `exchanges` has ended, or the worker has.
    void WaitForExchangeAfter(u32 exchanges);

private:
    const ServiceOptions& options_;
    ARIClient::TrafficContext& context_;
    const std::optional<ARIClient::MapInfo> map_;
    const UploadHook onUpload_;
};

// The archive's name up to its first dot, with its catalog's version and subversion; none when
// its catalog cannot be read.
std::optional<ARIClient::MapInfo> MapIdentity(const std::string& path);

}  // namespace mv::tool
