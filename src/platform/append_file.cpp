#include "platform/append_file.h"

#include <fcntl.h>

namespace mv::platform {

bool AppendFile::Open(const std::filesystem::path& path) {
    file_ = FileDescriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    return file_.IsOpen();
}

bool AppendFile::Append(std::string_view bytes) {
    return WriteAllBytes(file_.Get(), bytes.data(), bytes.size());
}

}  // namespace mv::platform
