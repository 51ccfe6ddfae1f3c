#include "app/document/classic/classic_traffic_context.h"

#include "classic/gps/gps_context.h"
#include "platform/locks/lock_guard.h"

namespace mv::classic {

u16 ClassicTrafficContext::GetSendTrafficPeriod() const {
    return context_.trafficPeriod;
}

bool ClassicTrafficContext::HasEdgeTransits() {
    const platform::LockGuard lock(context_.TransitLock());
    return context_.transits.Count() >= 2;
}

std::optional<std::vector<ARIClient::TransitRecord>> ClassicTrafficContext::TakeEdgeTransits() {
    if (context_.Lock(true) == 0) return std::nullopt;
    std::vector<ARIClient::TransitRecord> records;
    {
        const platform::LockGuard lock(context_.TransitLock());
        const auto all = context_.transits.Records();
        for (std::size_t i = 1; i < all.size(); ++i)
            records.push_back({all[i].edge, all[i].entered, all[i].left});
        context_.transits.KeepFirst();
    }
    context_.Lock(false);
    return records;
}

void ClassicTrafficContext::KeepJamReports(const std::vector<ARIClient::TransitRecord>& reports) {
    for (const ARIClient::TransitRecord& report : reports)
        context_.AddJamReport({.entered = report.entry, .left = 0, .edge = report.edge});
}

}  // namespace mv::classic
