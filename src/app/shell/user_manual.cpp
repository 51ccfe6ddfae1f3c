#include "app/shell/user_manual.h"

#include "app/shell/trace.h"
#include "platform/program_folder.h"
#include "platform/shell_open.h"

namespace mv {

std::filesystem::path UserManualPath() {
    return platform::ShippedPath(kUserManualName);
}

bool OpenUserManual() {
    // Named from the program folder: the trace is the same on every machine.
    Trace("shell open " + TraceQuoted(kUserManualName));
    return platform::ShellOpen(UserManualPath());
}

}  // namespace mv
