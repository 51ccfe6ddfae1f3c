#include "app/document/classic/classic_traffic_worker.h"

#include "app/document/services/traffic_host_parts.h"
#include "classic/gps/gps_context.h"

namespace mv::classic {

ClassicTrafficWorker::ClassicTrafficWorker(jGPSContext& context, const DocumentSettings& kept)
    : traffic_(context), settings_(TrafficConnectionOf(kept)), map_(TrafficMapOf(context)) {}

bool ClassicTrafficWorker::GetConnectionSettings(ARIClient::ConnectionSettings& settings) {
    if (!settings_) return false;
    settings = *settings_;
    return true;
}

bool ClassicTrafficWorker::GetMapInfo(ARIClient::MapInfo& info) {
    if (!map_) return false;
    info = *map_;
    return true;
}

void ClassicTrafficWorker::OnUpload(u32 taken, bool accepted) {
    TraceTrafficUpload(taken, accepted);
}

}  // namespace mv::classic
