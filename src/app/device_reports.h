#pragma once

#include <string>
#include <string_view>

#include "platform/int_types.h"

namespace mv {

// Sends what the device reports to the program's trace: its own lines as they come ("backlight
// on", "gx open ok") and every message box once answered.
void TraceDeviceReports();

// A message box as the trace shows it: msgbox ICON BUTTONS "TEXT" -> ANSWER.
std::string MessageBoxTraceLine(std::u16string_view text, u32 flags, i32 answer);

}  // namespace mv
