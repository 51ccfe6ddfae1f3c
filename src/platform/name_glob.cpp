#include "platform/name_glob.h"

#include <algorithm>
#include <system_error>

#include "platform/text.h"
#include "platform/text_case.h"

namespace mv::platform {

std::vector<std::filesystem::path> FilesMatchingIgnoringCase(const std::filesystem::path& folder,
                                                             std::u16string_view prefix,
                                                             std::u16string_view suffix) {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code kindError;
        if (!entry->is_regular_file(kindError)) continue;
        const std::u16string name = Utf8ToUtf16(entry->path().filename().string());
        if (name.size() < prefix.size() + suffix.size() ||
            !EqualIgnoringCase(std::u16string_view(name).substr(0, prefix.size()), prefix) ||
            !EqualIgnoringCase(std::u16string_view(name).substr(name.size() - suffix.size()),
                               suffix)) {
            continue;
        }
        found.push_back(entry->path());
    }
    std::sort(found.begin(), found.end(),
              [](const std::filesystem::path& a, const std::filesystem::path& b) {
                  return a.filename().string() < b.filename().string();
              });
    return found;
}

}  // namespace mv::platform
