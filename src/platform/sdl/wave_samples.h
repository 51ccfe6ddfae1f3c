#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/int_types.h"

namespace mv::platform {

// The sample layout that a sound output takes.
struct SampleFormat {
    u16 encoding = 0;  // SDL's AUDIO_* code
    u8 channels = 0;
    i32 frequency = 0;
};

// No voice prompt comes near this many bytes of converted samples (minutes of sound); a file
// that claims more is taken as broken rather than given the memory.
inline constexpr std::size_t kLargestSamples = std::size_t{64} << 20;

// The samples of the RIFF/WAVE file `file` in the layout `output`; nothing when the file is no
// wave file that can be read and converted, a chunk claims more bytes than the file holds, or its
// samples would exceed kLargestSamples.
std::optional<std::vector<u8>> DecodeWave(std::span<const u8> file, const SampleFormat& output);

}  // namespace mv::platform
