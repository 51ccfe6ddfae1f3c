#include "app/settings_pages/settings_sheet.h"

#include "app/maravel_doc.h"
#include "app/settings/program_settings.h"
#include "app/settings/settings_transfer.h"
#include "app/settings_pages/settings_pages.h"
#include "app/ui_code_page.h"

namespace mv {
namespace {

// The page shown when the sheet was last closed with OK, for the program's life.
std::size_t pageOfLastOk = 0;

}  // namespace

void RunSettingsSheet(MaravelDoc& doc) {
    platform::PropertySheet sheet(
        std::u16string(Localised(u"Settings", u"Настройки")),
        {ViewSettingsPage(doc), ControlSettingsPage(doc), RouterSettingsPage(doc),
         GpsSettingsPage(doc), TrafficSettingsPage(doc)},
        pageOfLastOk, u"OK", std::u16string(Localised(u"Cancel", u"Отмена")));
    const bool fullScreen = doc.IsFullScreen();
    if (fullScreen) doc.SetFullScreen(false);
    if (sheet.DoModal(nullptr) == static_cast<i32>(platform::kIdOk))
        pageOfLastOk = sheet.ActivePage();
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
