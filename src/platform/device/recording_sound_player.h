#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <vector>

#include "platform/device/sound_player.h"
#include "platform/locks/mutex.h"

namespace mv::platform {

// A player for tests and benchmarks: it notes the files it is asked to play instead of sounding
// them, and can hold a play until it is released, so that a play "lasts" while the test goes on.
class RecordingSoundPlayer final : public SoundPlayer {
public:
    // Notes `file`; waits while plays are held; then answers `result`.
    PlayResult Play(const std::filesystem::path& file) override;

    // Plays wait in Play from now on, until Release.
    void Hold();
    // Lets the waiting plays end, and later ones end at once.
    void Release();
    // What every play answers from now on; kPlayed at first.
    void Answer(PlayResult result);

    // The files whose play has begun, in order.
    std::vector<std::filesystem::path> Played();
    // Plays that are waiting for Release now.
    std::size_t HeldPlays();

    // Waits until `begun` plays have begun (and, while plays are held, are waiting) or `bound`
    // of the wall's time has passed: false then. The bound only keeps a faulty test from hanging.
    bool WaitForPlays(std::size_t begun, std::chrono::milliseconds bound = kWaitBound);
    // Waits the same way until `ended` plays have returned.
    bool WaitForEnds(std::size_t ended, std::chrono::milliseconds bound = kWaitBound);

    static constexpr std::chrono::milliseconds kWaitBound{10000};

private:
    // Waits until the counter `count` reaches `wanted`, as WaitForPlays does.
    bool WaitForCount(std::size_t RecordingSoundPlayer::*count, std::size_t wanted,
                      std::chrono::milliseconds bound);

    Mutex mutex_;
    std::condition_variable_any changed_;
    std::vector<std::filesystem::path> played_ GUARDED_BY(mutex_);
    std::size_t begun_ GUARDED_BY(mutex_) = 0;
    std::size_t ended_ GUARDED_BY(mutex_) = 0;
    std::size_t held_ GUARDED_BY(mutex_) = 0;
    bool holding_ GUARDED_BY(mutex_) = false;
    PlayResult result_ GUARDED_BY(mutex_) = PlayResult::kPlayed;
};

}  // namespace mv::platform
