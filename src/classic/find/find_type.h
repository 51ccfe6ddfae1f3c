#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mv::classic {

// The setting that keeps the last search of Find between runs.
inline constexpr std::u16string_view kFindTypeSetting = u"FindType";
// The last search was in the bookmarks.
inline constexpr std::u16string_view kFindTypeBookmarks = u"*";

// What a kept last search brings back: the kind to open (none: the bookmarks) and the text to
// type into the query, which then selects the result it names.
struct FindTypeRestore {
    std::optional<std::u16string> kind;
    std::u16string query;
};

// Reads a kept last search: "*" or empty is the bookmarks; otherwise the kind is the text before
// the first '|' (all of it without one) and the query what follows that '|' when the kind is not
// empty, or, when the rest holds a '|' after at least one character, only what follows it.
FindTypeRestore ParseFindType(std::u16string_view kept);

}  // namespace mv::classic
