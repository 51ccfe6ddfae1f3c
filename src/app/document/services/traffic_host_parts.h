#pragma once

#include <optional>

#include "net/traffic_worker.h"
#include "platform/int_types.h"

namespace mv {

class jContext;
struct DocumentSettings;

// What the traffic worker's hosts of both editions take alike: where and as whom to connect,
// the open map as the server knows it, and the trace line of an upload.

// None without a login and a password.
std::optional<ARIClient::ConnectionSettings> TrafficConnectionOf(const DocumentSettings& kept);
// None without an open map.
std::optional<ARIClient::MapInfo> TrafficMapOf(const jContext& context);
// Traces "traffic upload N ok|failed".
void TraceTrafficUpload(u32 taken, bool accepted);

}  // namespace mv
