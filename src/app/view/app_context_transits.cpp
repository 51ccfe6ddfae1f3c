// The road passages the traffic worker uploads, taken off the context's transit list.
#include "app/document/services/upload_transits.h"
#include "app/view/app_context.h"

namespace mv {

std::optional<std::vector<ARIClient::TransitRecord>> AppContext::TakeEdgeTransits() {
    return TakeUploadTransits(*this);
}

void AppContext::KeepJamReports(const std::vector<ARIClient::TransitRecord>& reports) {
    KeepUploadJamReports(*this, reports);
}

}  // namespace mv
