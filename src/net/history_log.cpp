#include "net/history_log.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <new>
#include <string>
#include <utility>

#include "platform/files/file_lock.h"
#include "platform/files/file_tail.h"
#include "platform/files/program_folder.h"
#include "platform/locks/lock_guard.h"
#include "platform/text/code_page.h"
#include "platform/time/clock.h"

namespace mv {
namespace {

// The longest message text of one line.
constexpr std::size_t kHistoryLineLimit = 1024;
// The log's mode when the lock on it makes it, as an appending open would.
constexpr mode_t kHistoryFileMode = 0644;
// Only this much of the kept tail is searched for the line end it begins after; a tail with no
// line end there (a foreign file) is kept whole.
constexpr std::size_t kHistoryLineSearch = 4096;

// A server's text may carry line ends and other controls; in the log they would forge lines.
bool IsHistoryControl(char16_t unit) {
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
}

// The bytes of the code page above 0x7F are its letters and signs (a dash, the euro), not
// controls.
std::string BlankedHistoryText(std::string text) {
    for (char& byte : text)
        if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F) byte = ' ';
    return text;
}

std::string HistoryTimeStamp() {
    const platform::SystemTime now = platform::LocalTime();
    std::array<char, 32> stamp{};
    const int length = std::snprintf(stamp.data(), stamp.size(), "%02d.%02d %02d:%02d:%02d ",
                                     now.month, now.day, now.hour, now.minute, now.second);
    return std::string(stamp.data(), static_cast<std::size_t>(std::max(length, 0)));
}

}  // namespace

platform::CriticalSection HistoryLog::lock_;
HistoryLog* HistoryLog::instance_ = nullptr;
std::optional<std::filesystem::path> HistoryLog::lostLines_;

std::filesystem::path HistoryLog::FilePath() {
    return platform::ProgramFolder() / "History.txt";
}

std::optional<std::filesystem::path> HistoryLog::TakeLostLines() {
    platform::LockGuard guard(lock_);
    return std::exchange(lostLines_, std::nullopt);
}

bool HistoryLog::Acquire(Slot& slot) {
    if (slot != nullptr) return false;
    slot = Create();
    return slot != nullptr;
}

HistoryLog* HistoryLog::Create() {
    platform::LockGuard guard(lock_);
    if (instance_ == nullptr) {
        instance_ = new (std::nothrow) HistoryLog;
        if (instance_ == nullptr) return nullptr;
        instance_->references_ = 1;
        instance_->Open(FilePath());
    } else {
        ++instance_->references_;
    }
    return instance_;
}

bool HistoryLog::Release(Slot& slot) {
    if (slot == nullptr) return true;
    {
        platform::LockGuard guard(lock_);
        if (--slot->references_ == 0) delete slot;
    }
    slot = nullptr;
    return true;
}

HistoryLog::~HistoryLog() {
    platform::LockGuard guard(lock_);
    instance_ = nullptr;
}

bool HistoryLog::Open(const std::filesystem::path& path) {
    const platform::ExclusiveFileLock fileLock(path, kHistoryFileMode);
    TrimAndReopen(path);
    return file_.IsOpen();
}

void HistoryLog::TrimAndReopen(const std::filesystem::path& path) {
    platform::KeepFileTail(path, {kTrimSize, kKeptSize, kHistoryLineSearch, "zNH"});
    path_ = path;
    file_.Open(path);
}

bool HistoryLog::WriteLine(std::string_view text) {
    platform::LockGuard guard(lock_);
    if (!file_.IsOpen()) {
        lostLines_ = path_;
        return false;
    }
    // The whole line goes in one write, so that no other process's line splits it either.
    std::string line = HistoryTimeStamp();
    line += BlankedHistoryText(std::string(text.substr(0, kHistoryLineLimit)));
    line += "\r\n";
    // Other processes write the log too, and one of them may have cut it back by putting a new
    // file in its place: under the lock on the file, the line goes to the file the path names,
    // and the size that decides the cut is that file's, all writers' lines counted.
    const platform::ExclusiveFileLock fileLock(path_, kHistoryFileMode);
    if (!file_.Open(path_)) {
        lostLines_ = path_;
        return false;
    }
    if (!file_.Append(line)) lostLines_ = path_;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    if (!error && size >= kTrimSize) TrimAndReopen(path_);
    return true;
}

bool HistoryLog::Log(Slot slot, const char* format, ...) {
    if (slot == nullptr) return false;
    if (format == nullptr) return true;
    std::array<char, kHistoryLineLimit + 1> text{};
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    const std::size_t written = std::min<std::size_t>(std::max(length, 0), kHistoryLineLimit);
    return slot->WriteLine(std::string_view(text.data(), written));
}

bool HistoryLog::LogWide(Slot slot, std::u16string_view text) {
    if (slot == nullptr) return false;
    std::u16string cut(text.substr(0, kHistoryLineLimit));
    for (char16_t& unit : cut)
        if (IsHistoryControl(unit)) unit = u' ';
    std::string bytes(cut.size() * 2, '\0');
    const i32 length = cut.empty()
                           ? 0
                           : WideToMultiByteString(0, cut.data(), static_cast<i32>(cut.size()),
                                                   bytes.data(), static_cast<i32>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(std::max(length, 0)));
    return slot->WriteLine(bytes);
}

}  // namespace mv
