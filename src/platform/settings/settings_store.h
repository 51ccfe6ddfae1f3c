#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/int_types.h"
#include "platform/locks/mutex.h"
#include "platform/settings/settings_format.h"

namespace mv::platform {

// The application's key in the current user's settings; both editions share it.
inline constexpr std::u16string_view kApplicationKey = u"Software\\Ulvarin\\Maravel";

// A settings file larger than this is not one the program wrote: it is not read.
inline constexpr std::uintmax_t kLargestSettingsFile = 1 << 20;

// "maravel.settings" in the program folder: the one settings file of both editions.
std::filesystem::path SettingsFilePath();

// What a store reports of its changes; the program traces them. Either may be empty.
struct SettingsObserver {
    // Each value written, as the file holds it: "WarnTime=dword:30".
    std::function<void(std::string_view line)> written;
    // Each flush, with whether the file was written.
    std::function<void(bool ok)> flushed;
};

// The device registry's part that the program uses: integers and strings by section and name
// under one application key, kept in a file that both editions share and the user may edit.
// Changes reach the file on Flush. Safe to use from several threads.
class SettingsStore {
public:
    // Reads `file`; a missing or unreadable file gives an empty store. What is not a regular file
    // of at most kLargestSettingsFile bytes is not read at all (an error-log line says so) and is
    // replaced by the next flush that has a value to write: a FIFO would block the reader, a huge
    // file exhaust it.
    explicit SettingsStore(std::filesystem::path file,
                           std::u16string_view applicationKey = kApplicationKey);

    // A missing value, or one of the other kind, gives `defaultValue`. What a get gives is what
    // the program read there: setting it back is no change (Flush).
    i32 GetInt(std::u16string_view section, std::u16string_view name, i32 defaultValue) const;
    std::u16string GetString(std::u16string_view section, std::u16string_view name,
                             std::u16string_view defaultValue) const;

    void SetInt(std::u16string_view section, std::u16string_view name, i32 value);
    void SetString(std::u16string_view section, std::u16string_view name,
                   std::u16string_view value);

    // Writes the values this program changed, and only those, into the file as it is now,
    // atomically and under a lock on the file: another program that wrote the file meanwhile
    // keeps its values, and every line this store does not change stays as it was. A value is
    // changed when it is set to other than what the program last read or set there: the program's
    // working copies are read once, so a value written back as it was read is no change, even
    // after another program stored a new one. Only where the file held no value of the kind when
    // it was read does the default the reader took go in as set, and only while the file still
    // holds none. The store then holds what the file holds. False when the file could not be
    // written (it is as it was, an error-log line says so, and the values stay held for the next
    // flush). With nothing changed, or nothing that changes the file, the file is not written:
    // each write waits for the disk.
    bool Flush();

    const std::filesystem::path& file() const { return file_; }

    // Installed before the store is shared between threads; it is called outside the store's
    // lock, so it may read the store.
    void Observe(SettingsObserver observer) { observer_ = std::move(observer); }

private:
    SettingPlace PlaceOf(std::u16string_view section, std::u16string_view name) const;
    template <typename T>
    T Get(std::u16string_view section, std::u16string_view name, T defaultValue) const;
    void Set(std::u16string_view section, std::u16string_view name, SettingValue value);
    bool WriteChanges();
    // What the program last read or set at a place: what its working copy holds, and whether
    // that was the reader's default for a value the file did not hold.
    struct Seen {
        SettingValue value;
        bool defaulted = false;
    };
    void See(const SettingPlace& place, SettingValue value, bool defaulted) const REQUIRES(mutex_);

    const std::filesystem::path file_;
    const std::u16string applicationKey_;
    SettingsObserver observer_;
    mutable Mutex mutex_;
    // The values as the file held them when this store last read or wrote it, with those set
    // since.
    Settings values_ GUARDED_BY(mutex_);
    mutable std::map<SettingPlace, Seen, SettingPlaceLess> seen_ GUARDED_BY(mutex_);
    // What the next flush writes: the values changed, over what the file holds, and the defaults
    // set back as they were read, only where the file holds no value of their kind.
    Settings changed_ GUARDED_BY(mutex_);
    Settings defaults_ GUARDED_BY(mutex_);
};

}  // namespace mv::platform
