#include "app/document/files/track_log.h"

#include <fcntl.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

#include "core/map/geometry/angle_units.h"
#include "platform/files/folder_walk.h"
#include "platform/files/program_folder.h"
#include "platform/files/whole_file.h"
#include "platform/locks/lock_guard.h"

namespace mv {
namespace {

constexpr f64 kSamePositionDegrees = 1e-7;
// The position lines of the process between two flushes.
constexpr u32 kLinesPerFlush = 50;

std::unique_ptr<std::FILE, platform::FileCloser> OpenForAppending(
    const std::filesystem::path& path) {
    // A FIFO in the log's place must not stop the user-interface thread that opens it.
    platform::FileDescriptor file = platform::OpenRegularFile(path, O_WRONLY | O_CREAT | O_APPEND);
    std::unique_ptr<std::FILE, platform::FileCloser> stream(
        file.IsOpen() ? ::fdopen(file.Get(), "ab") : nullptr);
    if (stream) file.Release();
    return stream;
}

// Fixed-point digits through to_chars, which no locale reaches.
void AppendFixed(std::string& line, f64 value, int decimals) {
    std::array<char, 64> digits{};
    const std::to_chars_result written = std::to_chars(digits.data(), digits.data() + digits.size(),
                                                       value, std::chars_format::fixed, decimals);
    if (written.ec == std::errc()) line.append(digits.data(), written.ptr);
}

}  // namespace

std::u16string_view WriteTrackMessage(bool open) {
    return open ? u"Write Track On" : u"Write Track Off";
}

TrackHistory& ProcessTrackHistory() {
    static TrackHistory history;
    return history;
}

std::string TrackMarkLine(std::string_view mark, const platform::SystemTime& time) {
    std::array<char, 64> stamp{};
    std::snprintf(stamp.data(), stamp.size(), " %04d.%02d.%02d %02d:%02d:%02d\n", time.year,
                  time.month, time.day, time.hour, time.minute, time.second);
    return std::string(mark) + stamp.data();
}

std::string TrackPositionLine(f64 latitudeDegrees, f64 longitudeDegrees, f64 quality) {
    std::string line;
    AppendFixed(line, latitudeDegrees, 6);
    line += ' ';
    AppendFixed(line, longitudeDegrees, 6);
    line += ' ';
    AppendFixed(line, quality, 1);
    line += '\n';
    return line;
}

bool TrackLog::Open(const std::filesystem::path& folder, const std::filesystem::path& root) {
    const platform::LockGuard lock(mutex_);
    if (file_) return true;
    const platform::SystemTime now = platform::LocalTime();
    path_ = folder / "gps.log";
    file_ = OpenForAppending(path_);
    if (!file_) {
        path_ = root / "gps.log";
        file_ = OpenForAppending(path_);
    }
    if (!file_) {
        // Told with the path in the program folder, where the user looks for the log.
        failedPath_ = folder / "gps.log";
        return false;
    }
    Put(TrackMarkLine("#user started", now));
    return file_ != nullptr;
}

void TrackLog::Switch(bool on) {
    if (on) {
        Open(platform::ProgramFolder(), platform::DeviceRoot());
    } else {
        Close();
    }
}

void TrackLog::Close() {
    const platform::LockGuard lock(mutex_);
    if (!file_) return;
    WriteMark("#user stopped");
    CloseFlushed();
}

void TrackLog::Release() {
    const platform::LockGuard lock(mutex_);
    file_.reset();
}

bool TrackLog::IsOpen() const {
    const platform::LockGuard lock(mutex_);
    return file_ != nullptr;
}

std::optional<std::filesystem::path> TrackLog::TakeWriteFailure() {
    const platform::LockGuard lock(mutex_);
    return std::exchange(failedPath_, std::nullopt);
}

void TrackLog::GpsStarted() {
    const platform::LockGuard lock(mutex_);
    if (file_) WriteMark("#gps started");
}

void TrackLog::GpsStopped() {
    const platform::LockGuard lock(mutex_);
    if (!file_) return;
    WriteMark("#gps stopped");
    Flush();
}

void TrackLog::Position(f64 latitude, f64 longitude, f64 quality) {
    const platform::LockGuard lock(mutex_);
    if (!file_) return;
    const f64 latitudeDegrees = latitude * kDegreesPerRadian;
    const f64 longitudeDegrees = longitude * kDegreesPerRadian;
    const platform::LockGuard shared(history_.mutex);
    if (!(std::abs(latitudeDegrees - history_.latitude) > kSamePositionDegrees) &&
        !(std::abs(longitudeDegrees - history_.longitude) > kSamePositionDegrees)) {
        return;
    }
    const std::string line = TrackPositionLine(latitudeDegrees, longitudeDegrees, quality);
    Put(line);
    if (++history_.positionLines % kLinesPerFlush == 0) Flush();
    history_.latitude = latitudeDegrees;
    history_.longitude = longitudeDegrees;
}

void TrackLog::WriteMark(std::string_view mark) {
    Put(TrackMarkLine(mark, platform::LocalTime()));
}

void TrackLog::Put(const std::string& line) {
    if (file_ && std::fputs(line.c_str(), file_.get()) == EOF) Fail();
}

void TrackLog::Flush() {
    if (file_ && std::fflush(file_.get()) != 0) Fail();
}

void TrackLog::CloseFlushed() {
    if (file_ && std::fclose(file_.release()) != 0) Fail();
}

void TrackLog::Fail() {
    file_.reset();
    if (failedPath_) return;
    failedPath_ = path_;
    if (writeFailed_) writeFailed_();
}

}  // namespace mv
