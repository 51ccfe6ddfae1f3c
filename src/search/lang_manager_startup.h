#pragma once

#include <filesystem>

#include "ui/lang/lang_manager.h"

namespace mv {

// Fills the language manager from the packs the program reads (LangManager::ProgramPackFolders)
// in the user interface's language (GetCodePage), as the document's constructor does, telling
// `observer` of every pack file: 1.
i32 LangManagerStartup(const LangManager::PackFileObserver& observer = {});
// The same over the pack folders of `packsFolder` in `language`, a pack file that does not load
// giving way to its copy in `shippedFolder` (LangManager::ScanLangPacks): the manager is
// emptied, the T9 key map cleared and connected, the language set and the packs scanned.
i32 LangManagerStartup(const std::filesystem::path& packsFolder, u32 language,
                       const LangManager::PackFileObserver& observer = {},
                       const std::filesystem::path& shippedFolder = {});

}  // namespace mv
