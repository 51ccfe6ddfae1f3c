#include "core/map/bookmarks/bookmarks_header.h"

#include <algorithm>
#include <string>

#include "core/map/support/field_scanner.h"
#include "edition_value.h"

namespace mv {
namespace {

constexpr i32 kHeaderVersion = 1;
// The word's buffer in the older reader; a longer word is read but not kept.
constexpr std::size_t kMaxHeaderWord = 63;

}  // namespace

std::optional<i32> SplitBookmarksHeader(std::string_view line) {
    const std::size_t first = line.find('|');
    const std::size_t second = first == std::string_view::npos ? first : line.find('|', first + 1);
    i32 version = 0;
    FieldScanner versionField(line.substr(0, first));
    if (!versionField.Int(version) || version != kHeaderVersion ||
        second == std::string_view::npos) {
        return std::nullopt;
    }
    i32 codePage = 0;
    if (!FieldScanner(line.substr(second + 1)).Int(codePage)) return std::nullopt;
    return codePage;
}

std::optional<i32> ScanBookmarksHeader(std::string_view line) {
    std::string fields(line);
    std::ranges::replace(fields, '|', '\t');
    FieldScanner scan(fields);
    i32 version = 0;
    std::string word;
    i32 codePage = 0;
    if (!scan.Int(version) || !scan.Token(word, kMaxHeaderWord) || !scan.Int(codePage) ||
        version != kHeaderVersion) {
        return std::nullopt;
    }
    return codePage;
}

std::optional<i32> ReadBookmarksHeader(std::string_view line) {
    if constexpr (kEdition == Edition::Classic) {
        return ScanBookmarksHeader(line);
    } else {
        return SplitBookmarksHeader(line);
    }
}

}  // namespace mv
