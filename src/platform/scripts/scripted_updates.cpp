#include "platform/scripts/scripted_updates.h"

#include <deque>

#include "platform/locks/lock_guard.h"
#include "platform/locks/mutex.h"
#include "platform/thread_safety.h"

namespace mv::platform {
namespace {

struct ScriptedUpdates {
    Mutex lock;
    std::deque<ScriptedUpdateReply> replies GUARDED_BY(lock);
    std::vector<std::u16string> notes GUARDED_BY(lock);
};

ScriptedUpdates& Queued() {
    static ScriptedUpdates queued;
    return queued;
}

}  // namespace

void QueueUpdateReply(ScriptedUpdateReply reply) {
    ScriptedUpdates& queued = Queued();
    const LockGuard hold(queued.lock);
    queued.replies.push_back(std::move(reply));
}

void QueueUpdateNote(std::u16string text) {
    ScriptedUpdates& queued = Queued();
    const LockGuard hold(queued.lock);
    queued.notes.push_back(std::move(text));
}

std::optional<ScriptedUpdateReply> TakeUpdateReply(std::vector<std::u16string>& notes) {
    ScriptedUpdates& queued = Queued();
    const LockGuard hold(queued.lock);
    notes.insert(notes.end(), queued.notes.begin(), queued.notes.end());
    queued.notes.clear();
    if (queued.replies.empty()) return std::nullopt;
    ScriptedUpdateReply reply = std::move(queued.replies.front());
    queued.replies.pop_front();
    return reply;
}

}  // namespace mv::platform
