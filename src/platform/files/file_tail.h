#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "platform/int_types.h"

namespace mv::platform {

// How a growing text file is cut back to its tail.
struct FileTailRule {
    u64 trimSize = 0;                  // cut when the file has this many bytes or more
    u64 keptSize = 0;                  // to its last this many bytes
    std::size_t lineSearch = 0;        // less what comes up to the first CR LF within these
    std::string_view temporaryPrefix;  // the temporary file's name begins so
};

// Cuts `file` back as `rule` says: the tail goes to a temporary file in the same folder, renamed
// over it when whole. A tail with no CR LF in its search is kept whole. Any failure leaves the
// file as it was.
void KeepFileTail(const std::filesystem::path& file, const FileTailRule& rule);

}  // namespace mv::platform
