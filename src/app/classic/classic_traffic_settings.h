#pragma once

#include "app/settings/document_settings.h"
#include "platform/settings_store.h"

namespace mv::classic {

class jGPSContext;

// The traffic service's settings as the current document reads them: the server, its port, the
// service login, the connection's time-out, attempts and wait, and whether the connection is
// held; the upload period goes to `context`.
DocumentSettings ReadClassicTrafficSettings(const platform::SettingsStore& store,
                                            jGPSContext& context);

}  // namespace mv::classic
