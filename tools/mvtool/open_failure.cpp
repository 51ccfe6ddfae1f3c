#include "open_failure.h"

#include <cstdio>

#include "app/document/load_failure_text.h"
#include "edition_value.h"
#include "platform/text/text.h"

namespace mv::tool {

const char* ToolName() {
    return kEdition == Edition::Classic ? "mvtool-classic" : "mvtool";
}

void ReportOpenFailure(const std::string& path, i32 result) {
    const std::string reason =
        platform::Utf16ToUtf8(LoadFailureText(std::filesystem::path(path), result));
    std::fprintf(stderr, "%s: cannot open %s: %s (result %d)\n", ToolName(), path.c_str(),
                 reason.c_str(), result);
}

}  // namespace mv::tool
