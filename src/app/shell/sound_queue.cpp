#include "app/shell/sound_queue.h"

#include <chrono>
#include <deque>
#include <utility>
#include <vector>

#include "app/shell/sound_trace.h"
#include "platform/locks/lock_guard.h"
#include "platform/threads/event.h"

namespace mv {

struct SoundQueue::Pending {
    explicit Pending(std::shared_ptr<platform::SoundPlayer> soundPlayer)
        : player(std::move(soundPlayer)) {}

    const std::shared_ptr<platform::SoundPlayer> player;
    platform::Mutex lock;
    std::deque<std::filesystem::path> files GUARDED_BY(lock);
    // The leading files that a waking call (or the stop) has let the thread play.
    std::size_t released GUARDED_BY(lock) = 0;
    bool ending GUARDED_BY(lock) = false;
    // Set after every release: kept set until the thread waits, so that a release between the
    // thread's last look at the queue and its wait is not lost.
    platform::Event wake{platform::EventReset::kAuto};
};

namespace {

// How long a stop waits for the sound thread.
constexpr std::chrono::milliseconds kSoundStopTimeout{5000};

void PlaySound(platform::SoundPlayer& player, const std::filesystem::path& file) {
    TraceSoundPlay(file);
    TraceSoundEnd(file, player.Play(file));
}

}  // namespace

SoundQueue::SoundQueue(std::shared_ptr<platform::SoundPlayer> player)
    : player_(std::move(player)) {}

SoundQueue::~SoundQueue() {
    Stop();
}

void SoundQueue::Queue(std::filesystem::path file, bool wake) {
    const platform::LockGuard threadLock(threadLock_);
    // Under the lock, so that the trace shows the order of the queue.
    TraceSoundQueued(file, wake);
    if (thread_ == nullptr) {
        pending_ = std::make_shared<Pending>(player_);
        thread_ = std::make_unique<platform::Thread>(
            "sound", [pending = pending_] { PlayReleased(*pending); });
    }
    {
        const platform::LockGuard lock(pending_->lock);
        pending_->files.push_back(std::move(file));
        if (wake) pending_->released = pending_->files.size();
    }
    if (!wake) return;
    pending_->wake.Set();
    if (thread_->Resume()) return;
    // The system refused the thread: what it had queued is dropped, and the next prompt tries
    // again with a new one.
    thread_.reset();
    pending_.reset();
}

void SoundQueue::Stop() {
    std::unique_ptr<platform::Thread> thread;
    std::shared_ptr<Pending> pending;
    {
        const platform::LockGuard threadLock(threadLock_);
        thread = std::move(thread_);
        pending = std::move(pending_);
    }
    if (thread == nullptr) return;
    {
        const platform::LockGuard lock(pending->lock);
        pending->ending = true;
        pending->released = pending->files.size();
    }
    pending->wake.Set();
    // A thread that was never woken starts now, to play what waits.
    thread->Resume();
    thread->Stop(kSoundStopTimeout);
}

void SoundQueue::PlayReleased(Pending& pending) {
    while (true) {
        std::vector<std::filesystem::path> round;
        {
            const platform::LockGuard lock(pending.lock);
            if (pending.released == 0 && pending.ending) return;
            const auto end = pending.files.begin() + static_cast<std::ptrdiff_t>(pending.released);
            round.assign(std::make_move_iterator(pending.files.begin()),
                         std::make_move_iterator(end));
            pending.files.erase(pending.files.begin(), end);
            pending.released = 0;
        }
        if (round.empty()) pending.wake.Wait();
        for (const std::filesystem::path& file : round)
            PlaySound(*pending.player, file);
    }
}

}  // namespace mv
