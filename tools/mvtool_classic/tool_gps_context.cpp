#include "tool_gps_context.h"

#include <cstdio>

#include "platform/text.h"

namespace mv::tool {

bool ToolGpsContext::OpenRoutingMap(const std::string& path) {
    if (const i32 result = OpenDocument(platform::Utf8ToUtf16(path)); result != 0) {
        std::fprintf(stderr, "mvtool-classic: cannot open %s (result %d)\n", path.c_str(), result);
        return false;
    }
    if (LoadRoutingChart() == nullptr) {
        std::fprintf(stderr, "mvtool-classic: %s has no routing cell\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace mv::tool
