#pragma once

#include "app/document/maravel_doc.h"

namespace mv {

// Gives the document what starts and ends the language packs: LangManagerStartup from its
// constructor, and the search's shutdown (packs, skin images, T9 keys) from its stop routine.
void SetLanguagePackHooks(DocumentHooks& hooks);

}  // namespace mv
