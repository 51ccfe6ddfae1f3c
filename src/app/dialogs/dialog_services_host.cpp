#include "app/dialogs/dialog_services_host.h"

#include "app/document/maravel_doc.h"
#include "app/shell/ui_code_page.h"
#include "ui/menus/dialog_services.h"

namespace mv {

static_assert(static_cast<u8>(DocumentSettings::Buttons::kNotRequested) ==
              static_cast<u8>(HardwareButtonsState::kNotWanted));
static_assert(static_cast<u8>(DocumentSettings::Buttons::kRequested) ==
              static_cast<u8>(HardwareButtonsState::kWanted));
static_assert(static_cast<u8>(DocumentSettings::Buttons::kTaken) ==
              static_cast<u8>(HardwareButtonsState::kTakenByDocument));

void InstallDialogServicesHost() {
    SetDialogServicesHost(DialogServicesHost{
        .codePage = UiCodePage,
        .hardwareButtons =
            [] {
                const MaravelDoc* doc = GetActiveDoc();
                if (doc == nullptr) return HardwareButtonsState::kNotWanted;
                return static_cast<HardwareButtonsState>(doc->settings.hardwareButtons);
            },
    });
}

}  // namespace mv
