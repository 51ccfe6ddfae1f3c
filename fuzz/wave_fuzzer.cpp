// Wave files over arbitrary bytes: read and converted to the layout of the recorded prompts and
// to one that needs every conversion step (channels, sample type and rate).
#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "platform/sdl/wave_samples.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mv::platform;
    const std::span<const mv::u8> file(data, size);
    DecodeWave(file, {AUDIO_S16SYS, 1, 22050});
    DecodeWave(file, {AUDIO_F32SYS, 2, 48000});
    return 0;
}
