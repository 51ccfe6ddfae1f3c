#pragma once

#include <filesystem>

#include "platform/device/sound_player.h"

namespace mv {

// The older edition's loudspeaker as its prompts use it: one wave file sounds at a time, and a
// new one cuts the one sounding. Only the thread that plays a prompt calls it.
class PromptSound {
public:
    virtual ~PromptSound() = default;
    // Starts `file`, cutting the file sounding; how far it got: played (it sounds now), missing
    // or failed (nothing sounds).
    virtual platform::PlayResult Start(const std::filesystem::path& file) = 0;
    // Returns once the file sounding has ended; at once when none sounds.
    virtual void WaitForEnd() = 0;
};

}  // namespace mv
