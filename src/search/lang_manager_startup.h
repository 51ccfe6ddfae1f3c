#pragma once

#include <filesystem>

#include "ui/lang_manager.h"

namespace mv {

// Fills the language manager from the packs beside the program in the user interface's
// language (GetCodePage), as the document's constructor does: 1.
i32 LangManagerStartup();
// The same over the pack folders of `packsFolder` in `language`, telling `observer` of every
// pack file: the manager is emptied, the T9 key map cleared and connected, the language set and
// the packs scanned.
i32 LangManagerStartup(const std::filesystem::path& packsFolder, u32 language,
                       const LangManager::PackFileObserver& observer = {});

}  // namespace mv
