// Handing the atlas the map documents the user declared.
#include <algorithm>
#include <new>

#include "core/draw/context/draw_context.h"
#include "platform/text/text.h"

namespace mv {
namespace {

bool SamePath(const std::filesystem::path& a, const std::filesystem::path& b) {
    return platform::CompareIgnoringAsciiCase(platform::Utf8ToUtf16(a.string()),
                                              platform::Utf8ToUtf16(b.string())) == 0;
}

}  // namespace

i32 jDrawContext::SelectMapDocuments(HDC dc, std::span<const std::filesystem::path> paths) {
    const bool unchanged =
        coverage.entries.size() == paths.size() &&
        std::all_of(paths.begin(), paths.end(), [this](const std::filesystem::path& path) {
            return std::any_of(
                coverage.entries.begin(), coverage.entries.end(),
                [&path](const CoverageEntry& entry) { return SamePath(entry.path, path); });
        });
    if (unchanged) return 0;

    std::vector<CoverageEntry> entries;
    try {
        entries.reserve(paths.size());
    } catch (const std::bad_alloc&) {
        return kCoverageNoMemory;
    }
    DrawMessage(dc, GetLoadingText());
    for (const std::filesystem::path& path : paths) {
        CoverageEntry entry;
        // A map whose coverage cannot be read is left out of the atlas.
        if (ReadMapCoverage(entry, path) == kCoverageRead) entries.push_back(std::move(entry));
    }

    LockPosition(true);
    coverage.Free();
    coverage.entries = std::move(entries);
    coverage.current = DocumentCoverageEntry();
    LockPosition(false);
    RequestRedraw(1);
    return 0;
}

}  // namespace mv
