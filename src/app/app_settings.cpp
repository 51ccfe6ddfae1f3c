#include "app/app_settings.h"

namespace mv {
namespace {

// Set and cleared on the user-interface thread before and after every other thread's life.
platform::SettingsStore* appSettings = nullptr;

}  // namespace

platform::SettingsStore* AppSettings() {
    return appSettings;
}

ScopedAppSettings::ScopedAppSettings(platform::SettingsStore& store) : previous_(appSettings) {
    appSettings = &store;
}

ScopedAppSettings::~ScopedAppSettings() {
    appSettings = previous_;
}

}  // namespace mv
