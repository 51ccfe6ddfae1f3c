// The road passages the traffic worker uploads, taken off the context's transit list.
#include "app/app_context.h"
#include "core/draw/context/scoped_context_lock.h"

namespace mv {

std::optional<std::vector<ARIClient::TransitRecord>> AppContext::TakeEdgeTransits() {
    const ScopedLock lock(TransitsLock());
    if (!lock.held()) return std::nullopt;
    std::vector<ARIClient::TransitRecord> records;
    for (const EdgeTransit& transit : GetEdgeTransits())
        records.push_back({transit.edge, transit.startTime, transit.endTime});
    // What is taken is not put back, whatever becomes of the upload.
    if (!records.empty()) TrimEdgeTransits(false);
    return records;
}

}  // namespace mv
