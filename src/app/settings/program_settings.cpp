#include "app/settings/program_settings.h"

#include <atomic>
#include <string>

#include "app/trace.h"

namespace mv {
namespace {

std::atomic<platform::SettingsStore*> programSettings{nullptr};

}  // namespace

platform::SettingsStore* ProgramSettings() {
    return programSettings.load();
}

ProgramSettingsScope::ProgramSettingsScope(platform::SettingsStore& store)
    : previous_(programSettings.exchange(&store)) {}

ProgramSettingsScope::~ProgramSettingsScope() {
    programSettings.store(previous_);
}

void TraceSettings(platform::SettingsStore& store) {
    if (!TraceOn()) return;
    store.Observe({
        .written = [](std::string_view line) { Trace("setting " + std::string(line)); },
        .flushed = [](bool ok) { Trace(ok ? "settings flush ok" : "settings flush failed"); },
    });
}

}  // namespace mv
