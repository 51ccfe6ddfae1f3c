#include "app/settings/atlas_setting.h"

#include "platform/text/text.h"

namespace mv {

std::u16string AtlasSettingText(const CoverageArray& coverage) {
    std::u16string text;
    for (const CoverageEntry& entry : coverage.entries) {
        if (&entry != &coverage.entries.front()) text += u'|';
        text += platform::Utf8ToUtf16(entry.path.string());
    }
    return text;
}

std::vector<std::filesystem::path> AtlasPaths(std::u16string_view text) {
    std::vector<std::filesystem::path> paths;
    if (text.empty()) return paths;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find(u'|', start);
        paths.emplace_back(platform::Utf16ToUtf8(text.substr(start, bar - start)));
        if (bar == std::u16string_view::npos) return paths;
        start = bar + 1;
    }
}

}  // namespace mv
