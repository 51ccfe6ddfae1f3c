#include "platform/settings_store.h"

#include <cstdio>
#include <utility>

#include "platform/atomic_file.h"
#include "platform/lock_guard.h"
#include "platform/program_folder.h"

namespace mv::platform {
namespace {

// Whatever can be read; a file that cannot be (missing, a folder) reads as empty. Plain C I/O,
// because the standard streams throw when asked to read a folder.
std::string ReadFileText(const std::filesystem::path& file) {
    std::string text;
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr) return text;
    char chunk[4096];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0)
        text.append(chunk, got);
    std::fclose(in);
    return text;
}

}  // namespace

std::filesystem::path SettingsFilePath() {
    return ProgramRelativePath("maravel.settings");
}

SettingsStore::SettingsStore(std::filesystem::path file, std::u16string_view applicationKey)
    : file_(std::move(file)),
      applicationKey_(applicationKey),
      values_(ParseSettings(ReadFileText(file_))) {}

SettingPlace SettingsStore::PlaceOf(std::u16string_view section, std::u16string_view name) const {
    std::u16string key = applicationKey_;
    key += u'\\';
    key += section;
    return SettingPlace{std::move(key), std::u16string(name)};
}

template <typename T>
T SettingsStore::Get(std::u16string_view section, std::u16string_view name, T defaultValue) const {
    const SettingPlace place = PlaceOf(section, name);
    const LockGuard lock(mutex_);
    const auto found = values_.find(place);
    if (found == values_.end()) return defaultValue;
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

void SettingsStore::Set(std::u16string_view section, std::u16string_view name, SettingValue value) {
    SettingPlace place = PlaceOf(section, name);
    const LockGuard lock(mutex_);
    values_.insert_or_assign(std::move(place), std::move(value));
}

i32 SettingsStore::GetInt(std::u16string_view section, std::u16string_view name,
                          i32 defaultValue) const {
    return Get<i32>(section, name, defaultValue);
}

std::u16string SettingsStore::GetString(std::u16string_view section, std::u16string_view name,
                                        std::u16string_view defaultValue) const {
    return Get<std::u16string>(section, name, std::u16string(defaultValue));
}

void SettingsStore::SetInt(std::u16string_view section, std::u16string_view name, i32 value) {
    Set(section, name, value);
}

void SettingsStore::SetString(std::u16string_view section, std::u16string_view name,
                              std::u16string_view value) {
    Set(section, name, std::u16string(value));
}

bool SettingsStore::Flush() {
    const LockGuard lock(mutex_);
    return WriteFileAtomically(file_, FormatSettings(values_));
}

}  // namespace mv::platform
