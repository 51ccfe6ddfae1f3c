#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "platform/int_types.h"
#include "platform/locks/mutex.h"
#include "platform/thread_safety.h"

namespace mv::platform {

// How often and how far apart a second start knocks on the first one's door.
inline constexpr u32 kInstanceKnocks = 40;
inline constexpr u32 kInstanceKnockPauseMs = 250;

// The name that makes a program one instance for one user: the program's path, absolute, with
// the user's id in front. A name too long for a socket's address keeps the user and a hash of
// the path in its place.
std::string InstanceName(const std::filesystem::path& programFile, u32 user);
// The name of this program (ProgramFile(), made absolute) for the user running it. The program
// file stands for its folder, and with it for the settings there: starts that share them are one
// instance, whatever link they were started through.
std::string ProgramInstanceName();

// What a start found when it claimed the program's name.
enum class InstanceClaim {
    // No other instance held it: this one holds it now and answers the next starts.
    kFirst,
    // The first instance answered and raises its window: this start ends.
    kAnswered,
    // Another instance holds the name but never answered: this one runs without it.
    kUnanswered,
};

// The mutex of the program's instances and the way to the first one: an abstract Unix socket,
// which the system takes away with the process however it ends, so that a killed instance leaves
// nothing behind to block the next start.
class OneInstance {
public:
    explicit OneInstance(std::string name);
    // Stops answering; the name is free again.
    ~OneInstance();
    OneInstance(const OneInstance&) = delete;
    OneInstance& operator=(const OneInstance&) = delete;

    // Claims the name. When another process holds it, knocks up to kInstanceKnocks times,
    // kInstanceKnockPauseMs of the process clock apart, and takes the name over should it come
    // free meanwhile. Only an answer from a process of the same user counts.
    InstanceClaim Claim();

    // From now on a knock is answered: `raise` runs (on the door's own thread; it posts to the
    // main window) and the knocking start is told to end.
    void MainWindowShown(std::function<void()> raise);
    // Knocks go unanswered again; once this returns, `raise` no longer runs.
    void MainWindowClosed();

private:
    bool Listen();
    bool Knock() const;
    void AnswerKnocks();

    std::string name_;
    int door_ = -1;
    // Written to end the door's thread.
    int stop_ = -1;
    std::thread doorThread_;
    Mutex mutex_;
    std::function<void()> raise_ GUARDED_BY(mutex_);
};

}  // namespace mv::platform
