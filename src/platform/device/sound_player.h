#pragma once

#include <filesystem>
#include <memory>

namespace mv::platform {

// How the play of a wave file ended.
enum class PlayResult {
    kPlayed,
    kMissing,  // no such file: nothing was played
    kFailed,   // not a wave file the output can play, or no sound output at all
};

// Plays wave files, each to its end before Play returns. Any thread may play.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual PlayResult Play(const std::filesystem::path& file) = 0;
};

// The device's loudspeaker: the player the program installed at its start. Where none was
// installed (tools, and tests that hear nothing) every play fails, as with no sound output.
// Shared, so that a thread still playing when the program ends never finds it gone.
std::shared_ptr<SoundPlayer> SystemSoundPlayer();

// Makes `player` the device's loudspeaker; called once, before anything plays.
void InstallSystemSoundPlayer(std::shared_ptr<SoundPlayer> player);

// Plays `file` on the device's loudspeaker, synchronously.
PlayResult PlaySoundFile(const std::filesystem::path& file);

}  // namespace mv::platform
