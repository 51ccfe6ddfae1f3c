#pragma once

#include "platform/settings_store.h"

namespace mv {

// The settings of the running application: none while no application object exists (a document
// built alone in a test or a tool), and then the shell reads and writes no setting.
platform::SettingsStore* AppSettings();

// Makes `store` the application's settings for its own life.
class ScopedAppSettings {
public:
    explicit ScopedAppSettings(platform::SettingsStore& store);
    ~ScopedAppSettings();
    ScopedAppSettings(const ScopedAppSettings&) = delete;
    ScopedAppSettings& operator=(const ScopedAppSettings&) = delete;

private:
    platform::SettingsStore* previous_;
};

// The section of the shell's values.
inline constexpr std::u16string_view kSettingsSection = u"Settings";

}  // namespace mv
