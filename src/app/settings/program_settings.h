#pragma once

#include "platform/settings_store.h"

namespace mv {

// The program's settings store, once the program has opened it; none for tools and tests that
// do not run as the program, whose contexts then keep the engine's own values.
platform::SettingsStore* ProgramSettings();

// Makes `store` the program's for the life of the object.
class ProgramSettingsScope {
public:
    explicit ProgramSettingsScope(platform::SettingsStore& store);
    ~ProgramSettingsScope();
    ProgramSettingsScope(const ProgramSettingsScope&) = delete;
    ProgramSettingsScope& operator=(const ProgramSettingsScope&) = delete;

private:
    platform::SettingsStore* previous_;
};

// With the trace on, every value written to `store` is traced as the file holds it
// ("setting WarnTime=dword:30"), and every flush with its result ("settings flush ok").
void TraceSettings(platform::SettingsStore& store);

}  // namespace mv
