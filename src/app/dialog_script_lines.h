#pragma once

#include <string>
#include <vector>

#include "platform/widgets/dialog_box.h"

namespace mv {

// The script lines that work the open dialog: "page N" shows page N of a property sheet, "set ID
// VALUE" works control ID as the user would (dialog_box.h), "dump" traces the open dialog's
// controls (a sheet's: its page's).
void AddDialogScriptLines();

// What "dump" traces of `dialog`: "dump TEMPLATE", then per control "control ID KIND
// enabled|disabled [checked 0|1] [sel N] "TEXT"" and per item of a list "item ID N DATA "TEXT"".
std::vector<std::string> DumpLines(platform::Dialog& dialog);

}  // namespace mv
