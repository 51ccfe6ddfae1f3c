#pragma once

#include <optional>
#include <vector>

#include "net/traffic_worker.h"

namespace mv::classic {

class jGPSContext;

// The older context as the traffic worker takes it: its upload period, and its transit list
// under the older transit lock. The older edition has no network lock.
class ClassicTrafficContext final : public ARIClient::TrafficContext {
public:
    explicit ClassicTrafficContext(jGPSContext& context) : context_(context) {}

    u16 GetSendTrafficPeriod() const override;
    // Every exchange may run: nothing else in the older edition uses the network at once.
    bool SetNetworkBusy(bool) override { return true; }
    // More than the record of the edge driven now.
    bool HasEdgeTransits() override;
    // Every record after the first, which stays on the list; none when the transit lock gave
    // up.
    std::optional<std::vector<ARIClient::TransitRecord>> TakeEdgeTransits() override;
    void KeepJamReports(const std::vector<ARIClient::TransitRecord>& reports) override;

private:
    jGPSContext& context_;
};

}  // namespace mv::classic
