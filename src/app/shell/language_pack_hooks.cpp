#include "app/shell/language_pack_hooks.h"

#include <string>
#include <vector>

#include "app/shell/missing_font_files.h"
#include "platform/text/text.h"
#include "search/content_enumerator.h"
#include "search/lang_manager_startup.h"

namespace mv {

void SetLanguagePackHooks(DocumentHooks& hooks) {
    hooks.langManagerStartup = [] {
        std::vector<std::u16string> unreadable;
        LangManagerStartup([&unreadable](const std::filesystem::path& file, StatusCode result) {
            if (result != kStatusOk) unreadable.push_back(platform::Utf8ToUtf16(file.string()));
        });
        TellUnreadablePackFiles(unreadable);
    };
    hooks.shutdownSearchUi = [] { ShutdownSearchUi(); };
}

}  // namespace mv
