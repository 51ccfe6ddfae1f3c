#pragma once

#include <string_view>

#include "app/settings/settings_table.h"
#include "platform/int_types.h"
#include "platform/settings/settings_store.h"

namespace mv {

// Writes values by name into the program's section of the settings store, flags as 0 or 1.
class SectionWriter {
public:
    explicit SectionWriter(platform::SettingsStore& store) : store_(store) {}

    void Number(std::u16string_view name, i32 value) {
        store_.SetInt(kSettingsSection, name, value);
    }
    void Flag(std::u16string_view name, bool on) { Number(name, on ? 1 : 0); }
    void Text(std::u16string_view name, std::u16string_view value) {
        store_.SetString(kSettingsSection, name, value);
    }

private:
    platform::SettingsStore& store_;
};

}  // namespace mv
