#include "platform/files/error_log_file.h"

#include <cstdio>
#include <memory>
#include <string>

#include "platform/files/file_closer.h"
#include "platform/files/program_folder.h"
#include "platform/locks/lock_guard.h"
#include "platform/locks/mutex.h"

namespace mv::platform {
namespace {

// Lines of two threads do not interleave.
Mutex& AppendMutex() {
    static Mutex mutex;
    return mutex;
}

}  // namespace

void AppendErrorLogLine(std::string_view line) {
    std::string text(line);
    text.push_back('\n');
    const std::string path = ProgramPathWithExtension("errors.txt").string();

    const LockGuard lock(AppendMutex());
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "a"));
    if (!file) return;
    std::fwrite(text.data(), 1, text.size(), file.get());
}

}  // namespace mv::platform
