#pragma once

#include <filesystem>
#include <memory>

#include "platform/device/sound_player.h"
#include "platform/locks/mutex.h"
#include "platform/thread_safety.h"
#include "platform/threads/thread.h"

namespace mv {

// The voice prompts waiting for the sound thread, which plays them one after another so that
// neither the GPS thread that announces nor the user-interface thread waits for the sound.
// The thread is made on the first prompt and ended by Stop; a later prompt makes a new one.
class SoundQueue {
public:
    explicit SoundQueue(
        std::shared_ptr<platform::SoundPlayer> player = platform::SystemSoundPlayer());
    ~SoundQueue();
    SoundQueue(const SoundQueue&) = delete;
    SoundQueue& operator=(const SoundQueue&) = delete;

    // Any thread: appends `file`. A waking call lets the thread play everything queued so far;
    // the words of one announcement are queued without waking but the last, so that they play
    // as one sequence. Returns at once, also while a prompt plays.
    void Queue(std::filesystem::path file, bool wake);

    // Asks the thread to end once it has played what is queued, and waits up to 5000 ms of the
    // process clock for it. A thread that takes longer is logged ("cannot stop sound thread")
    // and left to finish on its own.
    void Stop();

private:
    struct Pending;

    // The sound thread's procedure: takes the released files under the queue's lock and plays
    // them without it, so that a prompt queued meanwhile is not kept waiting; ends when asked,
    // once nothing released is left.
    static void PlayReleased(Pending& pending);

    const std::shared_ptr<platform::SoundPlayer> player_;
    platform::Mutex threadLock_;
    // The thread and what it plays: the thread shares the queue, so that a thread left running
    // by Stop keeps its own queue rather than this object's.
    std::shared_ptr<Pending> pending_ GUARDED_BY(threadLock_);
    std::unique_ptr<platform::Thread> thread_ GUARDED_BY(threadLock_);
};

}  // namespace mv
