#include "app/document/services/traffic_host_parts.h"

#include <string>
#include <string_view>

#include "app/settings/document_settings.h"
#include "app/shell/trace.h"
#include "core/map/context/context.h"

namespace mv {

std::optional<ARIClient::ConnectionSettings> TrafficConnectionOf(const DocumentSettings& kept) {
    if (kept.login.empty() || kept.password.empty()) return std::nullopt;
    return ARIClient::ConnectionSettings{.server = kept.trafficServer,
                                         .port = kept.trafficPort,
                                         .login = kept.login,
                                         .password = kept.password,
                                         .connectTimeoutSeconds = kept.connectTimeout,
                                         .attempts = kept.connectAttempts,
                                         .attemptWaitSeconds = kept.attemptWait,
                                         .holdConnection = kept.holdInternet};
}

std::optional<ARIClient::MapInfo> TrafficMapOf(const jContext& context) {
    const std::u16string_view path = context.GetDocumentPath();
    if (path.empty() || !context.catalog.HasDocument()) return std::nullopt;
    std::u16string_view name = path.substr(path.find_last_of(u"/\\") + 1);
    name = name.substr(0, name.find(u'.'));
    return ARIClient::MapInfo{.name = std::u16string(name),
                              .version = context.catalog.version,
                              .subversion = context.catalog.subversion};
}

void TraceTrafficUpload(u32 taken, bool accepted) {
    Trace("traffic upload " + std::to_string(taken) + (accepted ? " ok" : " failed"));
}

}  // namespace mv
