#pragma once

#include <filesystem>
#include <optional>

#include "platform/device/sound_player.h"
#include "platform/int_types.h"

namespace mv::platform {

// How long the wave file `file` sounds, in whole milliseconds rounded up; none when it would
// not play, and `refusal` then says why as a play would (missing or failed).
std::optional<u32> WaveLength(const std::filesystem::path& file, PlayResult& refusal);

}  // namespace mv::platform
