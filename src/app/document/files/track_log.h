#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/file_closer.h"
#include "platform/int_types.h"
#include "platform/locks/mutex.h"
#include "platform/time/clock.h"

namespace mv {

// What every track log of the process shares: how many position lines were written and the last
// pair, in degrees, so that a log opened again goes on from where the last one stopped.
struct TrackHistory {
    platform::Mutex mutex;
    u32 positionLines GUARDED_BY(mutex) = 0;
    f64 latitude GUARDED_BY(mutex) = 0.0;
    f64 longitude GUARDED_BY(mutex) = 0.0;
};
// The process's own.
TrackHistory& ProcessTrackHistory();

// "gps.log": the processed positions of a drive as text lines, between marks of the user's and
// the receiver's starts and stops. The user-interface thread opens and closes it and writes the
// marks; the GPS thread writes the positions. One lock covers the stream and every line, so that
// a close never meets a write in progress. A full disk would otherwise lose the drive without a
// word: the first write that fails closes the log and calls `writeFailed`, on the writing thread
// and under the log's lock, so it must only hand the news on (never block, never call back).
class TrackLog {
public:
    explicit TrackLog(TrackHistory& history = ProcessTrackHistory(),
                      std::function<void()> writeFailed = {})
        : history_(history), writeFailed_(std::move(writeFailed)) {}
    TrackLog(const TrackLog&) = delete;
    TrackLog& operator=(const TrackLog&) = delete;

    // Opens "gps.log" in `folder` for appending, else the one in `root`, and writes the
    // "#user started" mark; false, and closed, when neither opens: the path in `folder` is then
    // the failure to take.
    bool Open(const std::filesystem::path& folder, const std::filesystem::path& root);
    // Writes the "#user stopped" mark and closes; the lines not yet on disk are checked too.
    void Close();
    // Write Track's switch: `on` opens the log in the program folder, else at the device's root;
    // off closes it. The caller takes the failure of either.
    void Switch(bool on);
    // Closes without a mark, the lines written so far kept: the program ends.
    void Release();
    bool IsOpen() const;
    // The path of the log that could not be opened or whose write failed since the last call,
    // once.
    std::optional<std::filesystem::path> TakeWriteFailure();

    void GpsStarted();
    // Flushed: the drive may end with the receiver.
    void GpsStopped();
    // A position in radians and the quality of its fix; one within 1e-7 degree of the last
    // written pair in both coordinates is left out. Every 50th line of the process flushes.
    void Position(f64 latitude, f64 longitude, f64 quality);

private:
    void WriteMark(std::string_view mark) REQUIRES(mutex_);
    // Each closes the log on failure; the stream is null after one.
    void Put(const std::string& line) REQUIRES(mutex_);
    void Flush() REQUIRES(mutex_);
    void CloseFlushed() REQUIRES(mutex_);
    void Fail() REQUIRES(mutex_);

    TrackHistory& history_;
    const std::function<void()> writeFailed_;
    mutable platform::Mutex mutex_;
    std::unique_ptr<std::FILE, platform::FileCloser> file_ GUARDED_BY(mutex_);
    std::filesystem::path path_ GUARDED_BY(mutex_);
    std::optional<std::filesystem::path> failedPath_ GUARDED_BY(mutex_);
};

// What Write Track tells after it switched the log: "Write Track On" while it is `open`, else
// "Write Track Off".
std::u16string_view WriteTrackMessage(bool open);

// "MARK YYYY.MM.DD hh:mm:ss" with a line feed.
std::string TrackMarkLine(std::string_view mark, const platform::SystemTime& time);
// "LAT LON QUALITY" with six, six and one decimals and a line feed, with a point whatever the
// locale says.
std::string TrackPositionLine(f64 latitudeDegrees, f64 longitudeDegrees, f64 quality);

}  // namespace mv
