#include "platform/sdl/wave_samples.h"

#include <SDL.h>

#include <cstring>
#include <memory>

namespace mv::platform {
namespace {

struct WaveFree {
    void operator()(u8* samples) const { SDL_FreeWAV(samples); }
};

// "RIFF", the file's length and "WAVE"; then chunks of an id, a length and the bytes, padded to
// an even length.
constexpr std::size_t kRiffHeaderBytes = 12;
constexpr std::size_t kChunkHeaderBytes = 8;

u32 LittleEndian32(std::span<const u8> bytes, std::size_t at) {
    return u32{bytes[at]} | u32{bytes[at + 1]} << 8 | u32{bytes[at + 2]} << 16 |
           u32{bytes[at + 3]} << 24;
}

// Whether every chunk of the file lies within its bytes. SDL's reader believes a chunk's length
// and allocates that much before it reads, so that a few bytes claiming gigabytes would cost
// gigabytes.
bool ChunksLieInside(std::span<const u8> file) {
    if (file.size() < kRiffHeaderBytes) return false;
    std::size_t at = kRiffHeaderBytes;
    while (at < file.size() && file.size() - at >= kChunkHeaderBytes) {
        const u32 length = LittleEndian32(file, at + 4);
        if (length > file.size() - at - kChunkHeaderBytes) return false;
        at += kChunkHeaderBytes + length + (length & 1u);
    }
    return true;
}

}  // namespace

std::optional<std::vector<u8>> DecodeWave(std::span<const u8> file, const SampleFormat& output) {
    if (file.size() > static_cast<std::size_t>(INT32_MAX) || !ChunksLieInside(file)) {
        return std::nullopt;
    }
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
