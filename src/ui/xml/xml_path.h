#pragma once

#include <string_view>
#include <vector>

#include "ui/xml/status_codes.h"

namespace mv {

// Splits `text` at every occurrence of `separator` into `list` (emptied first); the part after
// the last separator is appended even when empty, so "a\" gives "a" and "" and "" gives "".
// The parts are views of `text`. kStatusNoPointer for a null list, kStatusInvalidArgument for
// an empty separator, kStatusOutOfMemory when memory is refused.
StatusCode SplitPath(std::u16string_view text, std::u16string_view separator,
                     std::vector<std::u16string_view>* list);

}  // namespace mv
