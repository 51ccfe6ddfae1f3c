// The loudspeaker through SDL's audio: one output device, opened on the first play, to which
// every play queues its converted samples and then waits for them to be heard.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <system_error>
#include <thread>

#include "platform/files/error_log_file.h"
#include "platform/files/whole_file.h"
#include "platform/locks/lock_guard.h"
#include "platform/locks/mutex.h"
#include "platform/sdl/sdl_audio_output.h"
#include "platform/sdl/sdl_sound_player.h"
#include "platform/sdl/wave_samples.h"
#include "platform/time/clock.h"

namespace mv::platform {
namespace {

using namespace std::chrono_literals;

// The layout asked of the output: that of the recorded prompts, so that usually nothing needs
// converting. The output may answer with another.
constexpr int kPromptFrequency = 22050;
constexpr u16 kSamplesPerBuffer = 1024;

// How often a play looks whether the output has taken all its samples.
constexpr auto kDrainPoll = 5ms;
// What a play allows beyond its own length before it takes the output as stuck.
constexpr auto kStuckOutputGrace = 2s;

class SdlSoundPlayer final : public SoundPlayer {
public:
    ~SdlSoundPlayer() override {
        const LockGuard lock(mutex_);
        if (state_ != State::kOpen) return;
        CloseSdlAudioOutput(device_);
    }

    PlayResult Play(const std::filesystem::path& file) override {
        FileReadFailure failure{};
        const std::optional<std::vector<u8>> bytes =
            ReadRegularFile(file, kLargestSamples, &failure);
        if (!bytes) {
            return failure == FileReadFailure::kTooLarge || failure == FileReadFailure::kReadError
                       ? PlayResult::kFailed
                       : PlayResult::kMissing;
        }
        // One play at a time: a thread left running by a stop may still be playing.
        const LockGuard lock(mutex_);
        if (!Open()) return PlayResult::kFailed;
        const std::optional<std::vector<u8>> samples = DecodeWave(*bytes, format_);
        if (!samples) return PlayResult::kFailed;
        return QueueAndDrain(*samples) ? PlayResult::kPlayed : PlayResult::kFailed;
    }

private:
    enum class State { kUnopened, kOpen, kNoOutput };

    bool Open() REQUIRES(mutex_) {
        if (state_ != State::kUnopened) return state_ == State::kOpen;
        state_ = State::kNoOutput;
        SDL_AudioSpec wanted{};
        wanted.freq = kPromptFrequency;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 1;
        wanted.samples = kSamplesPerBuffer;
        SDL_AudioSpec obtained{};
        device_ = OpenSdlAudioOutput(wanted, &obtained, SDL_AUDIO_ALLOW_ANY_CHANGE);
        if (device_ == 0) {
            LogNoOutput();
            return false;
        }
        format_ = {obtained.format, obtained.channels, obtained.freq};
        bufferTime_ =
            std::chrono::milliseconds(obtained.samples * 1000 / std::max(obtained.freq, 1));
        bytesPerSecond_ = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(obtained.format) / 8) *
                          obtained.channels * static_cast<std::size_t>(obtained.freq);
        state_ = State::kOpen;
        return true;
    }

    // Hands `samples` to the output and waits until it has played them.
    bool QueueAndDrain(const std::vector<u8>& samples) REQUIRES(mutex_) {
        if (samples.empty()) return true;
        if (SDL_QueueAudio(device_, samples.data(), static_cast<u32>(samples.size())) != 0) {
            return false;
        }
        SDL_PauseAudioDevice(device_, 0);
        const auto length = std::chrono::milliseconds(samples.size() * 1000 /
                                                      std::max<std::size_t>(bytesPerSecond_, 1));
        const auto giveUp = std::chrono::steady_clock::now() + length + kStuckOutputGrace;
        while (SDL_GetQueuedAudioSize(device_) > 0) {
            if (std::chrono::steady_clock::now() > giveUp) {
                SDL_ClearQueuedAudio(device_);
                SDL_PauseAudioDevice(device_, 1);
                return false;
            }
            std::this_thread::sleep_for(kDrainPoll);
        }
        // The output has taken the last samples into its buffer; they still have to sound.
        std::this_thread::sleep_for(bufferTime_);
        SDL_PauseAudioDevice(device_, 1);
        return true;
    }

    static void LogNoOutput() {
        AppendErrorLogLine(FormatTimeStamp(LocalTime()) + " -- no sound output: " + SDL_GetError());
    }

    Mutex mutex_;
    State state_ GUARDED_BY(mutex_) = State::kUnopened;
    SDL_AudioDeviceID device_ GUARDED_BY(mutex_) = 0;
    SampleFormat format_ GUARDED_BY(mutex_);
    std::chrono::milliseconds bufferTime_ GUARDED_BY(mutex_){0};
    std::size_t bytesPerSecond_ GUARDED_BY(mutex_) = 0;
};

}  // namespace

std::unique_ptr<SoundPlayer> MakeSdlSoundPlayer() {
    return std::make_unique<SdlSoundPlayer>();
}

}  // namespace mv::platform
