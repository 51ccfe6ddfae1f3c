#include "app/shell/user_manual.h"

#include "app/shell/trace.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "platform/widgets/dialogs/message_box.h"

namespace mv {

std::filesystem::path UserManualPath() {
    return platform::ShippedPath(kUserManualName);
}

platform::ShellOpenResult OpenUserManual() {
    // Named from the program folder: the trace is the same on every machine.
    Trace("shell open " + TraceQuoted(kUserManualName));
    const platform::ShellOpenResult result = platform::ShellOpen(UserManualPath());
    // The manual is there, but this machine has nothing to show it with: a box saying only that
    // it cannot be opened would send the user looking for a file that is not lost.
    if (result == platform::ShellOpenResult::kNoOpener) {
        platform::MessageBoxW(
            u"No program to open " + platform::Utf8ToUtf16(UserManualPath().string()), u"Maravel",
            platform::kMessageBoxIconStop);
    }
    return result;
}

}  // namespace mv
