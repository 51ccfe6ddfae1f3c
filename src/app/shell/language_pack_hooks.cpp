#include "app/shell/language_pack_hooks.h"

#include "search/content_enumerator.h"
#include "search/lang_manager_startup.h"

namespace mv {

void SetLanguagePackHooks(DocumentHooks& hooks) {
    hooks.langManagerStartup = [] { LangManagerStartup(); };
    hooks.shutdownSearchUi = [] { ShutdownSearchUi(); };
}

}  // namespace mv
