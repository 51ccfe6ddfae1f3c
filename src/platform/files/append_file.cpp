#include "platform/files/append_file.h"

#include <fcntl.h>

#include "platform/files/whole_file.h"

namespace mv::platform {

bool AppendFile::Open(const std::filesystem::path& path) {
    file_ = OpenRegularFile(path, O_WRONLY | O_CREAT | O_APPEND);
    return file_.IsOpen();
}

bool AppendFile::Append(std::string_view bytes) {
    return WriteAllBytes(file_.Get(), bytes.data(), bytes.size());
}

}  // namespace mv::platform
