#include "platform/wave_samples.h"

#include <SDL.h>

#include <cstring>
#include <memory>

namespace mv::platform {
namespace {

struct WaveFree {
    void operator()(u8* samples) const { SDL_FreeWAV(samples); }
};

}  // namespace

std::optional<std::vector<u8>> DecodeWave(std::span<const u8> file, const SampleFormat& output) {
    if (file.size() > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
    SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (source == nullptr) return std::nullopt;
    SDL_AudioSpec spec{};
    u8* loaded = nullptr;
    u32 length = 0;
    // The 1 closes `source`, whether the load succeeds or not.
    if (SDL_LoadWAV_RW(source, 1, &spec, &loaded, &length) == nullptr) return std::nullopt;
    const std::unique_ptr<u8, WaveFree> samples(loaded);

    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, spec.format, spec.channels, spec.freq, output.encoding,
                          output.channels, output.frequency) < 0) {
        return std::nullopt;
    }
    const std::size_t room = std::size_t{length} * static_cast<std::size_t>(conversion.len_mult);
    if (conversion.len_mult <= 0 || room > kLargestSamples || length > INT32_MAX) {
        return std::nullopt;
    }
    std::vector<u8> converted(room);
    if (length != 0) std::memcpy(converted.data(), samples.get(), length);
    if (conversion.needed == 0) {
        converted.resize(length);
        return converted;
    }
    conversion.buf = converted.data();
    conversion.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&conversion) != 0 || conversion.len_cvt < 0) return std::nullopt;
    converted.resize(std::min(room, static_cast<std::size_t>(conversion.len_cvt)));
    return converted;
}

}  // namespace mv::platform
