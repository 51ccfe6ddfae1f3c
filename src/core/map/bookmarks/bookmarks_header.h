#pragma once

#include <optional>
#include <string_view>

#include "platform/int_types.h"

namespace mv {

// The first line of a bookmarks file in its text form, "1|bookmark|CODEPAGE": the code page it
// names, none when the line is not such a header. Each edition takes the line apart its own way.
std::optional<i32> ReadBookmarksHeader(std::string_view line);

// The current edition: split at '|', the first field the number 1, a second field, and the code
// page in the third.
std::optional<i32> SplitBookmarksHeader(std::string_view line);

// The older edition: every '|' a tab, then one scan of a number (1), a word and the code page,
// so blanks separate fields as the bars do and an empty field is none.
std::optional<i32> ScanBookmarksHeader(std::string_view line);

}  // namespace mv
