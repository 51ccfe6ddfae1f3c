#pragma once

#include <string>
#include <vector>

#include "platform/widgets/dialogs/dialog_box.h"

namespace mv {

// The script lines that work the open dialog: "page N" shows page N of a property sheet, "set ID
// VALUE" works control ID as the user would (dialog_box.h), "dump" traces the open dialog's
// controls (a sheet's: its page's), "choose ID TEXT" chooses the item of list ID whose text is
// TEXT, case ignored, "drop ID" drops a drop-down list and takes it up, "dblclick ID [N]"
// double-taps row N (0 unless said) of a list box or a button, "file PATH|cancel" answers the
// next file-open dialog. A line that finds no such
// control or item stops the script with its error.
void AddDialogScriptLines();

// What "dump" traces of `dialog`: "dump TEMPLATE", then per control "control ID KIND
// enabled|disabled [checked 0|1] [sel N] "TEXT"" (a list's text its selected item's) and per
// item of a drop-down list or a list box "item ID N DATA "TEXT"".
std::vector<std::string> DumpLines(platform::Dialog& dialog);

}  // namespace mv
