#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/int_types.h"
#include "platform/time/clock.h"

namespace mv {

// How an application of the jams file ended; the trace names each.
enum class JamsOutcome {
    kOk,
    kModified,
    kNoRoutingCell,
    kNoFile,
    kBadHeader,
    kOtherMap,
    kOtherVersion,
    kReadError
};
std::string_view JamsOutcomeName(JamsOutcome outcome);

// A jams file of more records than this (over two million) is taken as unreadable.
inline constexpr std::size_t kLargestJamsFile = std::size_t{64} << 20;

// The open map that a jams file must be made for: its catalog's title and version.
struct JamsMapIdentity {
    std::string_view title;
    u32 version = 0;
};

// What a jams file holds for the open map at one moment.
struct JamsFileContents {
    JamsOutcome outcome = JamsOutcome::kOk;
    // The map version the file was made for (version 3 files), for the mismatch message.
    u32 fileVersion = 0;
    // The file's record count; 0 when not read.
    u32 count = 0;
    // The records kept, as the engine takes them: a line of the routing cell and its traffic
    // values in each direction (negative: none), with the whole seconds left to each one's
    // expiry (none: never expires). Empty unless the outcome is kOk.
    std::vector<u32> objects;
    std::vector<i32> forward;
    std::vector<i32> reverse;
    std::vector<std::optional<i64>> secondsLeft;
    // The fewest positive seconds left to an expiry among the records kept.
    std::optional<i64> earliestExpiry;
};

// Nothing read, for `outcome`; `count` the file's record count when it was read.
JamsFileContents JamsFileNotRead(JamsOutcome outcome, u32 count = 0);

// Reads a jams file whole (`bytes`) against `map` at `nowSeconds` (local, the reckoning of
// CalendarSeconds). Records with both values negative, with an expiry at or before now, with an
// expiry that is no number or whose status is not 0 are dropped. A file shorter than its header
// is kBadHeader; a count or field beyond the bytes there is kReadError, with nothing kept.
JamsFileContents ReadJamsFile(std::span<const u8> bytes, const JamsMapIdentity& map,
                              i64 nowSeconds);

// The jams timer of an earliest expiry `seconds` ahead: ten seconds after it, never sooner than
// five minutes.
i64 JamsTimerSeconds(i64 seconds);
// The timer's period in ms; the longest a timer takes when the seconds are more than it holds.
u32 JamsTimerMs(i64 timerSeconds);
// When a jams timer of `timerSeconds` armed at `now` fires, as the About box tells it: the time
// of day as hh x 10000 + mm x 100 + ss; 0 (untold) when that is a day or more ahead.
u32 NextJamExpiry(const platform::SystemTime& now, i64 timerSeconds);

// The jams file of the map document at `documentPath`: its file name with the last three
// characters made "jam", in the program folder.
std::filesystem::path JamsFilePath(std::u16string_view documentPath);

// "jams R REASON kept K of N timer T|none".
std::string JamsTraceLine(i32 result, JamsOutcome outcome, std::size_t kept, u32 count,
                          std::optional<i64> timerSeconds);

}  // namespace mv
