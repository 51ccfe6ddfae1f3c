#pragma once

#include <filesystem>

#include "platform/device/sound_player.h"

namespace mv {

// The trace's lines of a played wave file, with the file relative to the program folder when it
// lies inside it: "sound play FILE" as it begins, "sound end FILE ok|missing|failed" as it ends.
void TraceSoundPlay(const std::filesystem::path& file);
void TraceSoundEnd(const std::filesystem::path& file, platform::PlayResult result);
// "sound queue FILE 1|0": a file queued for the sound thread, waking it or not.
void TraceSoundQueued(const std::filesystem::path& file, bool wake);

}  // namespace mv
