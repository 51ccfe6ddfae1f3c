#include "app/shell/language_pack_hooks.h"

#include <gtest/gtest.h>

#include "app/dialogs/dialog_services_host.h"
#include "app/shell/ui_code_page.h"
#include "search/t9_key_map.h"
#include "ui/lang/image_cache.h"
#include "ui/lang/lang_manager.h"

namespace mv {
namespace {

TEST(LanguagePackHooks, TheDocumentLoadsThePacksInItsLanguageAndEmptiesThemWhenItStops) {
    const i32 codePage = UiCodePage();
    SetUiCodePage(kRussianCodePage);
    InstallDialogServicesHost();
    DocumentHooks hooks;
    SetLanguagePackHooks(hooks);
    {
        MaravelDoc doc(std::move(hooks));
        LangManager& manager = LangManager::Instance();
        EXPECT_EQ(manager.Language(), 1251u);
        EXPECT_EQ(manager.Translate(u"@done"), u"Готово");
        EXPECT_TRUE(manager.HasAllKeyboardLayouts());
        EXPECT_NE(ImageCache::Instance().GetBitmap(u"button", u"text", u"", false), nullptr);
        EXPECT_EQ(GetT9KeyMap().Convert(u"вадуц"), u"22367");

        doc.Stop();
        EXPECT_EQ(manager.Language(), 0u);
        EXPECT_EQ(manager.FindDocument(u"menu", u"main"), nullptr);
        EXPECT_TRUE(ImageCache::Instance().GetRegistrations().empty());
        EXPECT_TRUE(GetT9KeyMap().Empty());
    }
    SetUiCodePage(codePage);
    LangManager::Instance().SetKeyMapBuilder(nullptr);
}

}  // namespace
}  // namespace mv
