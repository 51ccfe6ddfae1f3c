// A voice prompt handed to the sound thread while another prompt still plays: what the GPS
// thread spends on each word of an announcement. Goal: under 20 µs a call.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/shell/sound_queue.h"
#include "app/view/app_context.h"
#include "platform/device/power_notifications.h"
#include "platform/device/recording_sound_player.h"

namespace mv {
namespace {

void BM_PlayVoicePromptWhileAPromptPlays(benchmark::State& state) {
    const auto player = std::make_shared<platform::RecordingSoundPlayer>();
    platform::PowerNotifications power;
    AppContext context(power);
    {
        SoundQueue sounds(player);
        context.soundQueue = &sounds;
        player->Hold();
        context.PlayVoicePrompt("Finish", false);
        if (!player->WaitForPlays(1)) {
            state.SkipWithError("the sound thread did not start");
            return;
        }
        bool moreFollow = true;
        for (auto _ : state) {
            context.PlayVoicePrompt("Left", moreFollow);
            moreFollow = !moreFollow;
        }
        // The words queued meanwhile are played at once as the queue stops.
        player->Release();
    }
    context.soundQueue = nullptr;
}
BENCHMARK(BM_PlayVoicePromptWhileAPromptPlays)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mv
