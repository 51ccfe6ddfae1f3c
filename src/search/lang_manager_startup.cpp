#include "search/lang_manager_startup.h"

#include "platform/program_folder.h"
#include "search/t9_key_map.h"
#include "ui/dialog_services.h"

namespace mv {

i32 LangManagerStartup() {
    return LangManagerStartup(platform::ShippedPath("LangPack"), static_cast<u32>(GetCodePage()));
}

i32 LangManagerStartup(const std::filesystem::path& packsFolder, u32 language,
                       const LangManager::PackFileObserver& observer) {
    LangManager& manager = LangManager::Instance();
    manager.Unload();
    GetT9KeyMap().Clear();
    ConnectT9KeyMap();
    manager.SetLanguage(language);
    manager.ScanLangPacks(packsFolder, observer);
    return 1;
}

}  // namespace mv
