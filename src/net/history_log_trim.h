#pragma once

#include <filesystem>

#include "platform/int_types.h"

namespace mv {

// History.txt is cut back when it is opened at this size or more...
inline constexpr u64 kHistoryTrimSize = 36864;
// ...to its last this many bytes, less the partial line they begin with.
inline constexpr u64 kHistoryKeptSize = 32767;

// Cuts the log at `path` back as above when it has grown to the trim size: its tail goes to a
// temporary file ("zNH...") in the same folder, renamed over it when whole. Any failure leaves
// the log as it was.
void TrimHistoryFile(const std::filesystem::path& path);

}  // namespace mv
