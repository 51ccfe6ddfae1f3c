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

namespace mv::platform {
namespace {

// What the file holds; none for a missing or unreadable one. Opened without blocking, so that a
// FIFO put in its place cannot stop the program, and read no further than the size allowed,
// whatever the file does meanwhile.
std::optional<std::string> ReadSettingsText(const std::filesystem::path& file,
                                            bool& folderInTheWay) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    std::optional<std::string> text;
    struct stat status {};
    const bool statted = ::fstat(descriptor, &status) == 0;
    if (statted && S_ISREG(status.st_mode) &&
        static_cast<std::uintmax_t>(status.st_size) <= kLargestSettingsFile) {
        text.emplace();
        std::array<char, 16384> chunk;
        while (text->size() <= kLargestSettingsFile) {
            const ssize_t got = ::read(descriptor, chunk.data(), chunk.size());
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) text.reset();
            if (got <= 0) break;
            text->append(chunk.data(), static_cast<std::size_t>(got));
        }
    } else if (statted) {
        folderInTheWay = S_ISDIR(status.st_mode);
        AppendErrorLogLine("settings file " + file.string() + " is not a regular file of at most " +
                           std::to_string(kLargestSettingsFile) + " bytes: not read");
    }
    ::close(descriptor);
    // A file that grew past the limit while it was read is not taken in part.
    if (text && text->size() > kLargestSettingsFile) text.reset();
    return text;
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
    if (!WriteFileAtomically(file_, text)) return false;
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
