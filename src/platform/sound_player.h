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

// The device's loudspeaker, through SDL's audio: opened on the first play and kept for the life
// of the process. Without a sound output the error log gets one line and every play fails.
// Shared, so that a thread still playing when the program ends never finds it gone.
std::shared_ptr<SoundPlayer> SystemSoundPlayer();

// Plays `file` on the device's loudspeaker, synchronously.
PlayResult PlaySoundFile(const std::filesystem::path& file);

// A player of its own through SDL's audio, which it opens on its first play and closes when it
// goes: SDL reads its choice of driver ($SDL_AUDIODRIVER) at that opening.
std::unique_ptr<SoundPlayer> MakeSdlSoundPlayer();

}  // namespace mv::platform
