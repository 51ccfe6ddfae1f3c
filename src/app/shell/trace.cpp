#include "app/shell/trace.h"

#include <cstdio>
#include <cstdlib>

#include "platform/lock_guard.h"
#include "platform/mutex.h"
#include "platform/text.h"

namespace mv {

bool TraceOn() {
    static const bool on = [] {
        const char* set = std::getenv("MARAVEL_TRACE");
        return set != nullptr && std::string_view(set) == "1";
    }();
    return on;
}

void Trace(std::string_view line) {
    if (!TraceOn()) return;
    static platform::Mutex mutex;
    const platform::LockGuard lock(mutex);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string TraceQuoted(std::u16string_view text) {
    return platform::QuotedUtf8(text);
}

std::string TraceQuoted(std::string_view utf8) {
    return TraceQuoted(platform::Utf8ToUtf16(utf8));
}

}  // namespace mv
