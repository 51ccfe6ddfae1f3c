#include "search/lang_manager_startup.h"

#include "search/t9_key_map.h"
#include "ui/menus/dialog_services.h"

namespace mv {

i32 LangManagerStartup(const LangManager::PackFileObserver& observer) {
    const LangManager::PackFolders folders = LangManager::ProgramPackFolders();
    return LangManagerStartup(folders.packs, static_cast<u32>(GetCodePage()), observer,
                              folders.shipped);
}

i32 LangManagerStartup(const std::filesystem::path& packsFolder, u32 language,
                       const LangManager::PackFileObserver& observer,
                       const std::filesystem::path& shippedFolder) {
    LangManager& manager = LangManager::Instance();
    manager.Unload();
    GetT9KeyMap().Clear();
    ConnectT9KeyMap();
    manager.SetLanguage(language);
    manager.ScanLangPacks(packsFolder, observer, shippedFolder);
    return 1;
}

}  // namespace mv
