// The beep: a short tone queued on an SDL audio output of its own, which stays open for the life
// of the process so that a beep never waits for the output to open again.
#include "platform/sdl/sdl_beep.h"

#include <SDL.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/int_types.h"
#include "platform/sdl/sdl_audio_output.h"

namespace mv::platform {
namespace {

constexpr int kBeepFrequency = 22050;
constexpr f64 kToneHertz = 880.0;
constexpr int kToneMilliseconds = 150;
constexpr f64 kToneAmplitude = 8000.0;

std::vector<i16> ToneSamples() {
    std::vector<i16> samples(kBeepFrequency * kToneMilliseconds / 1000);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] =
            static_cast<i16>(kToneAmplitude * std::sin(2.0 * std::numbers::pi * kToneHertz *
                                                       static_cast<f64>(i) / kBeepFrequency));
    }
    return samples;
}

// The output, opened on the first beep; 0 when it could not be.
SDL_AudioDeviceID BeepOutput() {
    static const SDL_AudioDeviceID output = [] {
        SDL_AudioSpec wanted{};
        wanted.freq = kBeepFrequency;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 1;
        wanted.samples = 512;
        // SDL converts the tone to whatever the output cannot take as it is.
        return OpenSdlAudioOutput(wanted, nullptr, 0);
    }();
    return output;
}

}  // namespace

bool SoundBeepTone() {
    const SDL_AudioDeviceID output = BeepOutput();
    if (output == 0) return false;
    static const std::vector<i16> tone = ToneSamples();
    if (SDL_QueueAudio(output, tone.data(), static_cast<u32>(tone.size() * sizeof(i16))) != 0) {
        return false;
    }
    SDL_PauseAudioDevice(output, 0);
    return true;
}

}  // namespace mv::platform
