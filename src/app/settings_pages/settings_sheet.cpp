#include "app/settings_pages/settings_sheet.h"

#include "app/document/maravel_doc.h"
#include "app/settings/program_settings.h"
#include "app/settings/settings_transfer.h"
#include "app/settings_pages/settings_pages.h"
#include "app/settings_pages/settings_sheet_run.h"

namespace mv {

void RunSettingsSheet(MaravelDoc& doc) {
    const bool fullScreen = doc.IsFullScreen();
    if (fullScreen) doc.SetFullScreen(false);
    RunSettingsPages({ViewSettingsPage(doc), ControlSettingsPage(doc), RouterSettingsPage(doc),
                      GpsSettingsPage(doc), TrafficSettingsPage(doc)});
    // The pages have taken or dropped their changes: what the settings hold now is written
    // whichever button closed the sheet.
    if (platform::SettingsStore* store = ProgramSettings()) {
        SettingsSubject subject(doc.context, &doc.settings);
        SaveSettings(*store, subject);
    }
    // A running monitoring worker logs in with the login the traffic page may have changed.
    doc.monitoringHost.Refresh();
    if (fullScreen) doc.SetFullScreen(true);
    doc.context.RequestRedraw(1);
}

}  // namespace mv
