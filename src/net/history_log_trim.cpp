#include "net/history_log_trim.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/file_descriptor.h"

namespace mv {
namespace {

// Only this much of the kept tail is searched for the line end it should begin after; a tail
// with no line end there (a foreign file) is kept whole.
constexpr std::size_t kHistoryLineSearch = 4096;

// The kept tail of the log open as `log`, from its first whole line; empty on a failed read.
std::string ReadKeptTail(int log, u64 size) {
    std::string tail(kHistoryKeptSize, '\0');
    std::size_t got = 0;
    while (got < tail.size()) {
        const ssize_t read = pread(log, tail.data() + got, tail.size() - got,
                                   static_cast<off_t>(size - kHistoryKeptSize + got));
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) return {};
        got += static_cast<std::size_t>(read);
    }
    const std::string_view head(tail.data(), std::min(kHistoryLineSearch, tail.size()));
    const std::size_t lineEnd = head.find("\r\n");
    if (lineEnd != std::string_view::npos) tail.erase(0, lineEnd + 2);
    return tail;
}

}  // namespace

void TrimHistoryFile(const std::filesystem::path& path) {
    const platform::FileDescriptor log(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!log.IsOpen()) return;
    struct stat status {};
    if (fstat(log.Get(), &status) != 0 || static_cast<u64>(status.st_size) < kHistoryTrimSize)
        return;
    const std::string tail = ReadKeptTail(log.Get(), static_cast<u64>(status.st_size));
    if (tail.empty()) return;
    std::string temporary = (path.parent_path() / "zNHXXXXXX").string();
    platform::FileDescriptor kept(mkstemp(temporary.data()));
    if (!kept.IsOpen()) return;
    const bool whole = platform::WriteAllBytes(kept.Get(), tail.data(), tail.size());
    const bool closed = kept.Reset();
    if (!whole || !closed || std::rename(temporary.c_str(), path.c_str()) != 0)
        std::remove(temporary.c_str());
}

}  // namespace mv
