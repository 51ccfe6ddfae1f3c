#include "app/shell/classic/clocked_prompt_sound.h"

#include "platform/sdl/wave_length.h"
#include "platform/time/clock.h"

namespace mv {

platform::PlayResult ClockedPromptSound::Start(const std::filesystem::path& file) {
    endTick_.reset();
    platform::PlayResult refusal = platform::PlayResult::kFailed;
    const std::optional<u32> length = platform::WaveLength(file, refusal);
    if (!length) return refusal;
    endTick_ = platform::TickCount() + *length;
    return platform::PlayResult::kPlayed;
}

void ClockedPromptSound::WaitForEnd() {
    if (!endTick_) return;
    // Ticks wrap: the time left is the difference as a signed count.
    const auto left = static_cast<i32>(*endTick_ - platform::TickCount());
    endTick_.reset();
    if (left > 0) platform::Sleep(static_cast<u32>(left));
}

}  // namespace mv
