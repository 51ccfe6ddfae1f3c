#include "app/trace.h"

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
    std::string quoted = "\"";
    std::size_t plain = 0;  // the start of the units not yet written
    const auto flush = [&](std::size_t end) {
        quoted += platform::Utf16ToUtf8(text.substr(plain, end - plain));
        plain = end + 1;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        const char* escape = unit == u'"'    ? "\\\""
                             : unit == u'\\' ? "\\\\"
                             : unit == u'\n' ? "\\n"
                             : unit == u'\r' ? "\\r"
                             : unit == u'\t' ? "\\t"
                                             : nullptr;
        const bool control = unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
        if (escape == nullptr && !control) continue;
        flush(i);
        if (escape != nullptr) {
            quoted += escape;
        } else {
            platform::AppendUnicodeEscape(quoted, unit);
        }
    }
    flush(text.size());
    return quoted + '"';
}

std::string TraceQuoted(std::string_view utf8) {
    return TraceQuoted(platform::Utf8ToUtf16(utf8));
}

}  // namespace mv
