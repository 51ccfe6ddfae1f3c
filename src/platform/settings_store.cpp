#include "platform/settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>

#include "platform/atomic_file.h"
#include "platform/error_log_file.h"
#include "platform/lock_guard.h"
#include "platform/program_folder.h"
#include "platform/whole_file.h"

namespace mv::platform {
namespace {

// What the file holds; none for a missing or unreadable one, and a line in the error log for
// one that is not a regular file of the size allowed.
std::optional<std::string> ReadSettingsText(const std::filesystem::path& file,
                                            bool& folderInTheWay) {
    FileReadFailure failure{};
    const std::optional<std::vector<u8>> bytes =
        ReadRegularFile(file, kLargestSettingsFile, &failure);
    if (bytes) return std::string(bytes->begin(), bytes->end());
    if (failure == FileReadFailure::kFolder || failure == FileReadFailure::kNotRegular ||
        failure == FileReadFailure::kTooLarge) {
        folderInTheWay = failure == FileReadFailure::kFolder;
        AppendErrorLogLine("settings file " + file.string() + " is not a regular file of at most " +
                           std::to_string(kLargestSettingsFile) + " bytes: not read");
    }
    return std::nullopt;
}

// Whether `file` is still the regular file of `text`'s size that the store last saw: one removed
// or replaced meanwhile is written again.
bool StillHolds(const std::filesystem::path& file, const std::string& text) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           static_cast<std::uintmax_t>(status.st_size) == text.size();
}

}  // namespace

std::filesystem::path SettingsFilePath() {
    return ProgramRelativePath("maravel.settings");
}

SettingsStore::SettingsStore(std::filesystem::path file, std::u16string_view applicationKey)
    : file_(std::move(file)), applicationKey_(applicationKey) {
    bool folderInTheWay = false;
    std::optional<std::string> text = ReadSettingsText(file_, folderInTheWay);
    Settings values = ParseSettings(text.value_or(""));
    const LockGuard lock(mutex_);
    values_ = std::move(values);
    folderInTheWay_ = folderInTheWay;
    fileText_ = std::move(text);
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
    if (found == values_.end()) return defaultValue;
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

void SettingsStore::Set(std::u16string_view section, std::u16string_view name, SettingValue value) {
    SettingPlace place = PlaceOf(section, name);
    if (observer_.written) observer_.written(FormatSettingLine(name, value));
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

bool SettingsStore::WriteFile() {
    const LockGuard lock(mutex_);
    // Only an empty folder goes: one that holds anything is not ours to remove.
    if (folderInTheWay_ && ::rmdir(file_.c_str()) == 0) folderInTheWay_ = false;
    std::string text = FormatSettings(values_);
    if (text == fileText_ && StillHolds(file_, text)) return true;
    // The file holds the scrambled service password: no other user reads it.
    if (!WriteFileAtomically(file_, text, FileDurability::kSynced, NewFileAccess::kOwnerOnly))
        return false;
    fileText_ = std::move(text);
    return true;
}

bool SettingsStore::Flush() {
    const bool written = WriteFile();
    if (!written) AppendErrorLogLine("settings file " + file_.string() + " cannot be written");
    if (observer_.flushed) observer_.flushed(written);
    return written;
}

}  // namespace mv::platform
