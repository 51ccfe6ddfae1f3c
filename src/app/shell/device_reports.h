#pragma once

#include <string>
#include <string_view>

#include "platform/int_types.h"
#include "platform/widgets/dialogs/dialog_box.h"
#include "platform/widgets/dialogs/property_sheet.h"

namespace mv {

// Sends what the device reports to the program's trace: its own lines as they come ("backlight
// on", "gx open ok"), every message box once answered, every dialog as it opens and ends, and
// every property sheet as it shows a page and ends.
void TraceDeviceReports();

// A message box as the trace shows it: msgbox ICON BUTTONS "TEXT" -> ANSWER.
std::string MessageBoxTraceLine(std::u16string_view text, u32 flags, i32 answer);

// A dialog's report as the trace shows it: dialog ID open "CAPTION", dialog ID text CTRL
// "TEXT", dialog ID end RESULT.
std::string DialogTraceLine(const platform::DialogReport& report);

// A property sheet's report as the trace shows it: sheet "CAPTION" page N, sheet end ok|cancel.
std::string SheetTraceLine(const platform::PropertySheetReport& report);

}  // namespace mv
