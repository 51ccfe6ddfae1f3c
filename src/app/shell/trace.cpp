#include "app/shell/trace.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/locks/lock_guard.h"
#include "platform/locks/mutex.h"
#include "platform/text/text.h"
#include "platform/thread_safety.h"

namespace mv {

bool TraceOn() {
    static const bool on = [] {
        const char* set = std::getenv("MARAVEL_TRACE");
        return set != nullptr && std::string_view(set) == "1";
    }();
    return on;
}

namespace {

// The lines traced so far, kept for the waits on them: the trace is a tool of the checks, so a
// run that traces is one that they make.
struct TracedLines {
    platform::Mutex mutex;
    std::condition_variable_any added;
    std::vector<std::string> lines GUARDED_BY(mutex);
};

// Never destroyed: a thread that the close gave up on may still trace while the program ends.
TracedLines& Traced() {
    static TracedLines& traced = *new TracedLines;
    return traced;
}

// Looks only at the lines from `checked` on, and moves `checked` past them: a wait through a long
// traced drive reads each line once, not all of them again at every new one.
bool HasLineStartingWith(TracedLines& traced, std::string_view prefix, std::size_t& checked)
    REQUIRES(traced.mutex) {
    const auto from = traced.lines.begin() + static_cast<std::ptrdiff_t>(checked);
    checked = traced.lines.size();
    return std::any_of(from, traced.lines.end(),
                       [&](const std::string& line) { return line.starts_with(prefix); });
}

}  // namespace

void Trace(std::string_view line) {
    if (!TraceOn()) return;
    TracedLines& traced = Traced();
    {
        const platform::LockGuard lock(traced.mutex);
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        traced.lines.emplace_back(line);
    }
    traced.added.notify_all();
}

bool AwaitTraced(std::string_view prefix) {
    if (!TraceOn()) return false;
    TracedLines& traced = Traced();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    platform::LockGuard lock(traced.mutex);
    std::size_t checked = 0;
    while (!HasLineStartingWith(traced, prefix, checked)) {
        if (traced.added.wait_until(lock, giveUp) == std::cv_status::timeout)
            return HasLineStartingWith(traced, prefix, checked);
    }
    return true;
}

std::string TraceQuoted(std::u16string_view text) {
    return platform::QuotedUtf8(text);
}

std::string TraceQuoted(std::string_view utf8) {
    return TraceQuoted(platform::Utf8ToUtf16(utf8));
}

}  // namespace mv
