#pragma once

namespace mv {

// Tells the dialogs' services of the menus the user interface's code page and the active
// document's "UseButtons" state.
void InstallDialogServicesHost();

}  // namespace mv
