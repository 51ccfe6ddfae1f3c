#include "app/document/services/upload_transits.h"

#include "core/draw/context/draw_context.h"
#include "core/draw/context/scoped_context_lock.h"

namespace mv {

std::optional<std::vector<ARIClient::TransitRecord>> TakeUploadTransits(jDrawContext& context) {
    const ScopedLock lock(context.TransitsLock());
    if (!lock.held()) return std::nullopt;
    std::vector<ARIClient::TransitRecord> records;
    for (const EdgeTransit& transit : context.GetEdgeTransits())
        records.push_back({transit.edge, transit.startTime, transit.endTime});
    if (!records.empty()) context.TrimEdgeTransits(false);
    return records;
}

void KeepUploadJamReports(jDrawContext& context,
                          const std::vector<ARIClient::TransitRecord>& reports) {
    for (const ARIClient::TransitRecord& report : reports)
        context.AddJamReport({.startTime = report.entry, .endTime = 0, .edge = report.edge});
}

}  // namespace mv
