#pragma once

#include <optional>
#include <vector>

#include "net/traffic_worker.h"

namespace mv {

class jDrawContext;

// Takes the passages to upload off `context`'s transit list under its lock, leaving the record
// of the edge driven now: empty when there is nothing to upload, none when the list could not
// be locked. What is taken is not put back, whatever becomes of the upload.
std::optional<std::vector<ARIClient::TransitRecord>> TakeUploadTransits(jDrawContext& context);

}  // namespace mv
