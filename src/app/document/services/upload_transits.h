#pragma once

#include <optional>
#include <vector>

#include "net/traffic_worker.h"

namespace mv {

class jDrawContext;

// Takes the passages to upload off `context`'s transit list under its lock, leaving the record
// of the edge driven now: empty when there is nothing to upload, none when the list could not
// be locked.
std::optional<std::vector<ARIClient::TransitRecord>> TakeUploadTransits(jDrawContext& context);

// Puts the jam reports of an upload the server did not acknowledge back on `context`'s list, at
// its end with the reports the user made since.
void KeepUploadJamReports(jDrawContext& context,
                          const std::vector<ARIClient::TransitRecord>& reports);

}  // namespace mv
