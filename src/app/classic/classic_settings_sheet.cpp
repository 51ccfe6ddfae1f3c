#include "app/classic/classic_settings_sheet.h"

#include "app/classic/classic_app_context.h"
#include "app/settings/program_settings.h"
#include "app/ui_code_page.h"

namespace mv::classic {
namespace {

// The page shown when the sheet was last closed with OK, for the program's life.
std::size_t pageOfLastOk = 0;

}  // namespace

void RunClassicSettingsSheet(SettingsSheetHost& host) {
    platform::PropertySheet sheet(
        std::u16string(Localised(u"Settings", u"Настройки")),
        {ClassicGpsPage(host), ClassicTrafficPage(host), ClassicControlPage(host),
         ClassicViewPage(host), ClassicRouterPage(host)},
        pageOfLastOk, u"OK", std::u16string(Localised(u"Cancel", u"Отмена")));
    if (sheet.DoModal(nullptr) == static_cast<i32>(platform::kIdOk))
        pageOfLastOk = sheet.ActivePage();
    // The pages have taken or dropped their changes: what they show now is written whichever
    // button closed the sheet.
    if (platform::SettingsStore* store = ProgramSettings()) SaveClassicSheetSettings(*store, host);
    host.context.RequestRedraw(1);
}

}  // namespace mv::classic
