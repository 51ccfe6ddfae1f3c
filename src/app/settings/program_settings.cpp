#include "app/settings/program_settings.h"

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "app/document/cannot_save_text.h"
#include "app/shell/trace.h"
#include "platform/widgets/dialogs/message_box.h"

namespace mv {
namespace {

std::atomic<platform::SettingsStore*> programSettings{nullptr};

// The stored login is the password too, scrambled with a key every copy of the program holds:
// the trace names the setting and hides its value.
constexpr std::string_view kHiddenSetting = "UpdLogin";

std::string TracedSettingLine(std::string_view line) {
    const std::string_view name = line.substr(0, line.find('='));
    if (name == kHiddenSetting) return "setting " + std::string(name) + "=(hidden)";
    return "setting " + std::string(line);
}

}  // namespace

platform::SettingsStore* ProgramSettings() {
    return programSettings.load();
}

ProgramSettingsScope::ProgramSettingsScope(platform::SettingsStore& store)
    : previous_(programSettings.exchange(&store)) {}

ProgramSettingsScope::~ProgramSettingsScope() {
    programSettings.store(previous_);
}

void ObserveProgramSettings(platform::SettingsStore& store, bool traced) {
    const bool trace = traced && TraceOn();
    // Flushes come from more than one thread; the box is shown on the display's.
    auto told = std::make_shared<std::atomic<bool>>(false);
    platform::SettingsObserver observer;
    if (trace) {
        observer.written = [](std::string_view line) { Trace(TracedSettingLine(line)); };
    }
    observer.flushed = [trace, told, path = store.file()](bool ok) {
        if (trace) Trace(ok ? "settings flush ok" : "settings flush failed");
        if (ok || told->exchange(true)) return;
        platform::MessageBoxW(CannotSaveText(path), u"Maravel",
                              platform::kMessageBoxIconExclamation);
    };
    store.Observe(std::move(observer));
}

}  // namespace mv
