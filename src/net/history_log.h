#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/files/append_file.h"
#include "platform/int_types.h"
#include "platform/locks/critical_section.h"
#include "platform/thread_safety.h"

namespace mv {

// History.txt in the program folder: one time-stamped line for each step of every network
// exchange. One log serves the whole process; each exchange holds a reference to it (a slot that
// is empty or points at the log) while it runs, so the file is open only while some exchange is.
// A log that cannot be opened writes nothing, and its callers go on as if it had.
class HistoryLog {
public:
    // History.txt is cut back when it is opened at this size or more, to its last kKeptSize
    // bytes less the partial line they begin with; and so again whenever a line written takes it
    // there, so that no exchange, however many lines it writes, grows it further. Processes that
    // write the log at once take a lock on the file for each opening and line, so that the cut
    // holds for their lines together and none is written to a file already replaced.
    static constexpr u64 kTrimSize = 36864;
    static constexpr u64 kKeptSize = 32767;

    using Slot = HistoryLog*;

    // Fills an empty slot with a reference to the log, making and opening the log when no
    // exchange holds it; false when the slot already held one.
    static bool Acquire(Slot& slot);
    // Lets the slot's reference go; the last one closes the file. An empty slot stays as it is.
    static bool Release(Slot& slot);

    // One line of printf-formatted 8-bit text; false when the slot is empty or the file is not
    // open.
    static bool Log(Slot slot, const char* format, ...) __attribute__((format(printf, 2, 3)));
    // One line of UTF-16 text, written in the device's ANSI code page.
    static bool LogWide(Slot slot, std::u16string_view text);

    // The file the log writes.
    static std::filesystem::path FilePath();
    // The file of lines that could not be written (a full disk, a file that would not open)
    // since the last call, once: the callers went on, and only a caller that can say it does.
    static std::optional<std::filesystem::path> TakeLostLines();

    ~HistoryLog();
    HistoryLog(const HistoryLog&) = delete;
    HistoryLog& operator=(const HistoryLog&) = delete;

private:
    HistoryLog() = default;
    static HistoryLog* Create();
    // Cuts the file back when it has reached the cut, and opens it, under the lock on the file
    // that every process writing the log takes.
    bool Open(const std::filesystem::path& path) REQUIRES(lock_);
    // The same with the lock on the file held.
    void TrimAndReopen(const std::filesystem::path& path) REQUIRES(lock_);
    bool WriteLine(std::string_view text);

    // Guards the one log, its opening and trimming, and every whole line.
    static platform::CriticalSection lock_;
    static HistoryLog* instance_ GUARDED_BY(lock_);
    static std::optional<std::filesystem::path> lostLines_ GUARDED_BY(lock_);

    platform::AppendFile file_ GUARDED_BY(lock_);
    std::filesystem::path path_ GUARDED_BY(lock_);
    i32 references_ GUARDED_BY(lock_) = 0;
};

}  // namespace mv
