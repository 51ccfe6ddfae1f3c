#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/int_types.h"
#include "platform/settings/settings_store.h"

namespace mv {

// The settings that change one at a time, each stored and flushed at once. Whether the file
// was written.

// The route finish (radians); an unset finish (latitude pi or more) stores 0 for both.
bool WriteRouteFinish(platform::SettingsStore& store, f64 latitude, f64 longitude);
// The map document to reopen at the next start: set, for a flush to come, or set and flushed.
void SetRecentFile(platform::SettingsStore& store, std::u16string_view path);
bool WriteRecentFile(platform::SettingsStore& store, std::u16string_view path);
// The code page of the user interface, 0 to choose by the device's language.
bool WriteLanguage(platform::SettingsStore& store, i32 codePage);

// The user interface's code page as the start-up chooses it.
struct InterfaceLanguage {
    i32 codePage = 0;
    // The device's language is neither Russian nor English: English was chosen and stored, and
    // the user is to be told once.
    bool unsupported = false;
};

// The Language setting when it names a code page (its default the code page chosen so far);
// otherwise by `deviceLanguage`, the English name of the device's language: "Russian" 1251,
// "English" 1252, anything else 1252, stored.
InterfaceLanguage ChooseInterfaceLanguage(platform::SettingsStore& store,
                                          std::u16string_view deviceLanguage);

// The paths of the atlas's documents that a new document selects, from the Atlas setting.
std::vector<std::filesystem::path> ReadAtlasPaths(const platform::SettingsStore& store);

}  // namespace mv
