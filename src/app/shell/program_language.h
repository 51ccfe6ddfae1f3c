#pragma once

#include "platform/settings/settings_store.h"

namespace mv {

// The interface's language as the start-up chooses it, by the Language setting or else the
// device's language, made the program's code page; a language that is neither Russian nor
// English is told once, and English used.
void ChooseProgramLanguage(platform::SettingsStore& store);

}  // namespace mv
