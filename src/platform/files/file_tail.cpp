#include "platform/files/file_tail.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/files/file_descriptor.h"
#include "platform/files/whole_file.h"

namespace mv::platform {
namespace {

// The kept tail of the file open as `file`, from after its first line end; empty on a failed
// read.
std::string ReadKeptTail(int file, u64 size, const FileTailRule& rule) {
    std::string tail(rule.keptSize, '\0');
    std::size_t got = 0;
    while (got < tail.size()) {
        const ssize_t read = pread(file, tail.data() + got, tail.size() - got,
                                   static_cast<off_t>(size - rule.keptSize + got));
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) return {};
        got += static_cast<std::size_t>(read);
    }
    const std::string_view head(tail.data(), std::min(rule.lineSearch, tail.size()));
    const std::size_t lineEnd = head.find("\r\n");
    if (lineEnd != std::string_view::npos) tail.erase(0, lineEnd + 2);
    return tail;
}

}  // namespace

void KeepFileTail(const std::filesystem::path& file, const FileTailRule& rule) {
    const FileDescriptor source = OpenRegularFile(file, O_RDONLY);
    if (!source.IsOpen() || rule.keptSize == 0 || rule.keptSize > rule.trimSize) return;
    struct stat status {};
    if (fstat(source.Get(), &status) != 0 || static_cast<u64>(status.st_size) < rule.trimSize)
        return;
    const std::string tail = ReadKeptTail(source.Get(), static_cast<u64>(status.st_size), rule);
    if (tail.empty()) return;
    std::string temporary =
        (file.parent_path() / (std::string(rule.temporaryPrefix) + "XXXXXX")).string();
    FileDescriptor kept(mkstemp(temporary.data()));
    if (!kept.IsOpen()) return;
    const bool whole = WriteAllBytes(kept.Get(), tail.data(), tail.size());
    const bool closed = kept.Reset();
    if (!whole || !closed || std::rename(temporary.c_str(), file.c_str()) != 0)
        std::remove(temporary.c_str());
}

}  // namespace mv::platform
