#include "open_failure.h"

#include <cstdio>

#include "app/document/load_failure_text.h"
#include "platform/text.h"

namespace mv::tool {

void ReportOpenFailure(const std::string& path, i32 result) {
    const std::string reason =
        platform::Utf16ToUtf8(LoadFailureText(std::filesystem::path(path), result));
    std::fprintf(stderr, "mvtool: cannot open %s: %s (result %d)\n", path.c_str(), reason.c_str(),
                 result);
}

}  // namespace mv::tool
