#include "platform/settings/settings_store.h"

#include <unistd.h>

#include <utility>

#include "platform/files/atomic_file.h"
#include "platform/files/error_log_file.h"
#include "platform/files/file_lock.h"
#include "platform/files/program_folder.h"
#include "platform/files/whole_file.h"
#include "platform/locks/lock_guard.h"

namespace mv::platform {
namespace {

// What the file holds; none for a missing or unreadable one, and a line in the error log for
// one that is not a regular file of the size allowed.
std::optional<std::string> ReadSettingsText(const std::filesystem::path& file) {
    FileReadFailure failure{};
    const std::optional<std::vector<u8>> bytes =
        ReadRegularFile(file, kLargestSettingsFile, &failure);
    if (bytes) return std::string(bytes->begin(), bytes->end());
    if (failure == FileReadFailure::kFolder || failure == FileReadFailure::kNotRegular ||
        failure == FileReadFailure::kTooLarge) {
        AppendErrorLogLine("settings file " + file.string() + " is not a regular file of at most " +
                           std::to_string(kLargestSettingsFile) + " bytes: not read");
    }
    return std::nullopt;
}

// The service password is kept scrambled, not encrypted: only its owner reads the file.
constexpr mode_t kSettingsFileMode = 0600;

}  // namespace

std::filesystem::path SettingsFilePath() {
    return ProgramRelativePath("maravel.settings");
}

SettingsStore::SettingsStore(std::filesystem::path file, std::u16string_view applicationKey)
    : file_(std::move(file)), applicationKey_(applicationKey) {
    Settings values = SettingsText(ReadSettingsText(file_).value_or("")).Values();
    const LockGuard lock(mutex_);
    for (const auto& [place, value] : values)
        seen_.insert_or_assign(place, Seen{value});
    values_ = std::move(values);
}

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
    const T* value = found != values_.end() ? std::get_if<T>(&found->second) : nullptr;
    const T read = value != nullptr ? *value : defaultValue;
    See(place, read, value == nullptr);
    return read;
}

void SettingsStore::See(const SettingPlace& place, SettingValue value, bool defaulted) const {
    seen_.insert_or_assign(place, Seen{std::move(value), defaulted});
}

void SettingsStore::Set(std::u16string_view section, std::u16string_view name, SettingValue value) {
    const SettingPlace place = PlaceOf(section, name);
    if (observer_.written) observer_.written(FormatSettingLine(name, value));
    const LockGuard lock(mutex_);
    values_.insert_or_assign(place, value);
    const auto seen = seen_.find(place);
    if (seen == seen_.end() || seen->second.value != value) {
        defaults_.erase(place);
        changed_.insert_or_assign(place, value);
        See(place, std::move(value), false);
    } else if (seen->second.defaulted) {
        defaults_.insert_or_assign(place, std::move(value));
    }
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

bool SettingsStore::WriteChanges() {
    const LockGuard lock(mutex_);
    if (changed_.empty() && defaults_.empty()) return true;
    // Only an empty folder goes: one that holds anything is not ours to remove.
    if (std::error_code error; std::filesystem::is_directory(file_, error)) ::rmdir(file_.c_str());
    const ExclusiveFileLock fileLock(file_, kSettingsFileMode);
    if (!fileLock.held()) return false;
    const std::optional<std::string> now = ReadSettingsText(file_);
    SettingsText text(now.value_or(""));
    for (const auto& [place, value] : changed_)
        text.Set(place, value);
    for (const auto& [place, value] : defaults_) {
        const auto held = text.Values().find(place);
        if (held == text.Values().end() || held->second.index() != value.index())
            text.Set(place, value);
    }
    std::string written = text.Text();
    // Lines kept must not grow the file past what the next start reads: the values go on.
    if (written.size() > kLargestSettingsFile) {
        SettingsText valuesOnly;
        for (const auto& [place, value] : text.Values())
            valuesOnly.Set(place, value);
        written = valuesOnly.Text();
    }
    // The file holds the scrambled service password: no other user reads it.
    if (written != now &&
        !WriteFileAtomically(file_, written, FileDurability::kSynced, NewFileAccess::kOwnerOnly)) {
        return false;
    }
    values_ = text.Values();
    changed_.clear();
    defaults_.clear();
    return true;
}

bool SettingsStore::Flush() {
    const bool written = WriteChanges();
    if (!written) AppendErrorLogLine("settings file " + file_.string() + " cannot be written");
    if (observer_.flushed) observer_.flushed(written);
    return written;
}

}  // namespace mv::platform
