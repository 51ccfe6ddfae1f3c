#pragma once

#include "app/settings/document_settings.h"
#include "platform/settings/settings_store.h"

namespace mv::classic {

class jGPSContext;

// The traffic service's settings as the current document reads them: the server, its port, the
// service login, the connection's time-out, attempts and wait, and whether the connection is
// held; the upload period goes to `context`.
DocumentSettings ReadClassicTrafficSettings(const platform::SettingsStore& store,
                                            jGPSContext& context);

// All the older document reads of the service and the keys: the traffic service's as above, the
// update service's server, port, log, period and voice warning, and the Buttons key table.
DocumentSettings ReadClassicDocumentSettings(const platform::SettingsStore& store,
                                             jGPSContext& context);

}  // namespace mv::classic
