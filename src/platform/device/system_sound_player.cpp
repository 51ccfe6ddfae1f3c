#include <utility>

#include "platform/device/sound_player.h"
#include "platform/locks/lock_guard.h"
#include "platform/locks/mutex.h"

namespace mv::platform {
namespace {

// What a process without a loudspeaker plays on: nothing sounds, so nothing is played.
class NoSoundOutput final : public SoundPlayer {
public:
    PlayResult Play(const std::filesystem::path&) override { return PlayResult::kFailed; }
};

struct InstalledPlayer {
    Mutex mutex;
    std::shared_ptr<SoundPlayer> player GUARDED_BY(mutex) = std::make_shared<NoSoundOutput>();
};

// Never destroyed: a sound thread left running may still play while the process ends.
InstalledPlayer& Installed() {
    static auto* const installed = new InstalledPlayer;
    return *installed;
}

}  // namespace

std::shared_ptr<SoundPlayer> SystemSoundPlayer() {
    InstalledPlayer& installed = Installed();
    const LockGuard lock(installed.mutex);
    return installed.player;
}

void InstallSystemSoundPlayer(std::shared_ptr<SoundPlayer> player) {
    InstalledPlayer& installed = Installed();
    const LockGuard lock(installed.mutex);
    installed.player = std::move(player);
}

PlayResult PlaySoundFile(const std::filesystem::path& file) {
    return SystemSoundPlayer()->Play(file);
}

}  // namespace mv::platform
