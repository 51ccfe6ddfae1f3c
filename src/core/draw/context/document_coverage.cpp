// The atlas entry of the open map document.
#include <string>

#include "core/draw/context/draw_context.h"
#include "platform/text/text.h"

namespace mv {

void jDrawContext::OnDocumentOpened() {
    coverage.chosen = -1;
    coverage.current = DocumentCoverageEntry();
}

i32 jDrawContext::DocumentCoverageEntry() const {
    const std::u16string_view path = GetDocumentPath();
    if (path.empty()) return -1;
    // The name of the file that was opened: an unpaired surrogate became U+FFFD on the way.
    const std::u16string document = platform::Utf8ToUtf16(platform::Utf16ToUtf8(path));
    for (std::size_t i = coverage.entries.size(); i-- > 0;) {
        const std::u16string entryPath = platform::Utf8ToUtf16(coverage.entries[i].path.string());
        if (platform::CompareIgnoringAsciiCase(entryPath, document) == 0)
            return static_cast<i32>(i);
    }
    return -1;
}

}  // namespace mv
