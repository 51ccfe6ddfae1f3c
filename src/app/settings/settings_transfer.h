#pragma once

#include "app/settings/settings_table.h"
#include "platform/settings/settings_store.h"

namespace mv {

// The reads of the context's constructor: each of its settings, in the table's order, put into
// the context through the engine's setters.
void ReadContextSettings(const platform::SettingsStore& store, SettingsSubject& subject);

// The reads of the document's constructor into its settings and the context; the subject has
// its document.
void ReadDocumentSettings(const platform::SettingsStore& store, SettingsSubject& subject);

// The bulk writer: the settings that the settings pages change, from the document and its
// context, in the writer's order, then the flush. Whether the file was written.
bool SaveSettings(platform::SettingsStore& store, SettingsSubject& subject);

// The values the document's close writes before the bulk writer, which flushes them: the view,
// the main frame's full screen, the jams mode and the modes of the map.
void WriteCloseSettings(platform::SettingsStore& store, SettingsSubject& subject);

}  // namespace mv
