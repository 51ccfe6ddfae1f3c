#include "app/settings_pages/classic/classic_settings_sheet.h"

#include "app/settings/program_settings.h"
#include "app/settings_pages/settings_sheet_run.h"
#include "app/view/classic/classic_app_context.h"

namespace mv::classic {

void RunClassicSettingsSheet(SettingsSheetHost& host, const FrameFullScreen& frame) {
    {
        const FullScreenLeft outOfFullScreen(frame);
        RunSettingsPages({ClassicGpsPage(host), ClassicTrafficPage(host), ClassicControlPage(host),
                          ClassicViewPage(host), ClassicRouterPage(host)});
        // The pages have taken or dropped their changes: what they show now is written
        // whichever button closed the sheet.
        if (platform::SettingsStore* store = ProgramSettings())
            SaveClassicSheetSettings(*store, host);
    }
    host.context.RequestRedraw(1);
}

}  // namespace mv::classic
