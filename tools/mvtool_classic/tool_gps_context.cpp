#include "tool_gps_context.h"

#include <cstdio>

#include "mvtool/open_failure.h"
#include "platform/text/text.h"
#include "routing_cell_load.h"

namespace mv::tool {

bool ToolGpsContext::OpenRoutingMap(const std::string& path) {
    if (const i32 result = OpenDocument(platform::Utf8ToUtf16(path)); result != 0) {
        ReportOpenFailure(path, result);
        return false;
    }
    return LoadRoutingCell(*this, path) != nullptr;
}

}  // namespace mv::tool
