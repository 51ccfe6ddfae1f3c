#pragma once

#include "platform/settings/settings_store.h"

namespace mv::classic {

class AppContext;

// The reads of the older context's constructor, in their order, into the context; a value not
// stored leaves the context's own.
void ReadClassicContextSettings(const platform::SettingsStore& store, AppContext& context);

}  // namespace mv::classic
