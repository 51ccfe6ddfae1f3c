#pragma once

#include "platform/settings/settings_store.h"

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

// The first flush of `store` that fails is told to the user, in a box as every file the program
// cannot write is ("Cannot save <path>"), once for the program's life: values the user set are
// not kept, and the next flushes would only say so again. With `traced` and the trace on, every
// value written is traced as the file holds it ("setting WarnTime=dword:30"), but for the
// service login, which holds the password ("setting UpdLogin=(hidden)"), and every flush with
// its result ("settings flush ok").
void ObserveProgramSettings(platform::SettingsStore& store, bool traced);

}  // namespace mv
