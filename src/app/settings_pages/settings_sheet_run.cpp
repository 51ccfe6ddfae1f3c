#include "app/settings_pages/settings_sheet_run.h"

#include <utility>

#include "app/shell/ui_code_page.h"

namespace mv {
namespace {

// The page shown when the sheet was last closed with OK, for the program's life.
std::size_t pageOfLastOk = 0;

}  // namespace

bool RunSettingsPages(std::vector<platform::PropertyPage> pages) {
    platform::PropertySheet sheet(std::u16string(Localised(u"Settings", u"Настройки")),
                                  std::move(pages), pageOfLastOk, u"OK",
                                  std::u16string(Localised(u"Cancel", u"Отмена")));
    if (sheet.DoModal(nullptr) != static_cast<i32>(platform::kIdOk)) return false;
    pageOfLastOk = sheet.ActivePage();
    return true;
}

}  // namespace mv
