#pragma once

#include <string>
#include <string_view>

namespace mv {

// The program's trace (MARAVEL_TRACE=1): one line on stdout for each step that the checks from
// outside follow, flushed at once so that a crash loses none.
bool TraceOn();

// Writes `line` and a line feed when the trace is on; lines of two threads do not interleave.
void Trace(std::string_view line);

// Waits, up to a minute of the wall's time, until a line that starts with `prefix` has been
// traced since the start, while the other threads run: how a script waits for work that no clock
// paces. False when none came, or the trace is off.
bool AwaitTraced(std::string_view prefix);

// `text` as a trace line shows a text: double-quoted UTF-8 with '"', '\' and the line and tab
// controls escaped as in C, other controls as \uXXXX.
std::string TraceQuoted(std::u16string_view text);
std::string TraceQuoted(std::string_view utf8);

}  // namespace mv
