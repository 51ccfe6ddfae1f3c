#include "platform/sdl/wave_length.h"

#include <SDL.h>

#include <vector>

#include "platform/files/whole_file.h"
#include "platform/sdl/wave_samples.h"

namespace mv::platform {
namespace {

// One channel of 16-bit samples at the prompts' rate: a file's length is its samples' count.
constexpr i32 kLengthFrequency = 22050;
constexpr u64 kLengthBytesPerSecond = 2 * kLengthFrequency;

}  // namespace

std::optional<u32> WaveLength(const std::filesystem::path& file, PlayResult& refusal) {
    FileReadFailure failure{};
    const std::optional<std::vector<u8>> bytes = ReadRegularFile(file, kLargestSamples, &failure);
    if (!bytes) {
        refusal = failure == FileReadFailure::kTooLarge || failure == FileReadFailure::kReadError
                      ? PlayResult::kFailed
                      : PlayResult::kMissing;
        return std::nullopt;
    }
    const std::optional<std::vector<u8>> samples =
        DecodeWave(*bytes, SampleFormat{AUDIO_S16SYS, 1, kLengthFrequency});
    if (!samples) {
        refusal = PlayResult::kFailed;
        return std::nullopt;
    }
    return static_cast<u32>((samples->size() * u64{1000} + kLengthBytesPerSecond - 1) /
                            kLengthBytesPerSecond);
}

}  // namespace mv::platform
