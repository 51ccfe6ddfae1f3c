#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/int_types.h"
#include "platform/mutex.h"
#include "platform/settings_format.h"

namespace mv::platform {

// The application's key in the current user's settings; both editions share it.
inline constexpr std::u16string_view kApplicationKey = u"Software\\Ulvarin\\Maravel";

// "maravel.settings" in the program folder: the one settings file of both editions.
std::filesystem::path SettingsFilePath();

// The device registry's part that the program uses: integers and strings by section and name
// under one application key, kept in a file. Changes reach the file on Flush. Safe to use from
// several threads.
class SettingsStore {
public:
    // Reads `file`; a missing or unreadable file gives an empty store.
    explicit SettingsStore(std::filesystem::path file,
                           std::u16string_view applicationKey = kApplicationKey);

    // A missing value, or one of the other kind, gives `defaultValue`.
    i32 GetInt(std::u16string_view section, std::u16string_view name, i32 defaultValue) const;
    std::u16string GetString(std::u16string_view section, std::u16string_view name,
                             std::u16string_view defaultValue) const;

    void SetInt(std::u16string_view section, std::u16string_view name, i32 value);
    void SetString(std::u16string_view section, std::u16string_view name,
                   std::u16string_view value);

    // Writes every value to the file atomically; false when that failed (the file is as it was).
    bool Flush();

private:
    SettingPlace PlaceOf(std::u16string_view section, std::u16string_view name) const;
    template <typename T>
    T Get(std::u16string_view section, std::u16string_view name, T defaultValue) const;
    void Set(std::u16string_view section, std::u16string_view name, SettingValue value);

    const std::filesystem::path file_;
    const std::u16string applicationKey_;
    mutable Mutex mutex_;
    Settings values_ GUARDED_BY(mutex_);
};

}  // namespace mv::platform
