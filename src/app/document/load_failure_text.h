#pragma once

#include <filesystem>
#include <string_view>

#include "platform/int_types.h"

namespace mv {

// What the user is told of a map document that did not open with load result `result`. The
// codes say too little of a file that is there but cannot be read as a map (an archive cut short
// gives 1, "no file"; a text file gives 2, "failure"), so such a file is told by its first bytes:
// damaged when it begins as a map does, else not a map. Other results keep their own texts.
std::u16string_view LoadFailureText(const std::filesystem::path& file, i32 result);

}  // namespace mv
