#pragma once

#include <functional>

#include "platform/int_types.h"

namespace mv::platform {

// Asks the system to make `bytes` more memory available; true when it reports that it freed
// some. The engine calls it once before giving up on an allocation. By default it hands the C
// library's free memory back (ReleaseFreePages), which can let a large block be mapped afresh.
bool ShellReleaseMemory(u32 bytes);

// Replaces what ShellReleaseMemory does, so tests can script the answer; nullptr restores the
// default. Safe to call while other threads allocate.
void SetMemoryReleaseHook(std::function<bool(u32 bytes)> hook);

// Hands the whole pages of the C library's free memory back to the system; true when there were
// some. What a view's drawing and the cells it let go freed lies scattered between blocks still
// in use, where it would stay resident until used again.
bool ReleaseFreePages();

}  // namespace mv::platform
