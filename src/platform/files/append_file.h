#pragma once

#include <filesystem>
#include <string_view>

#include "platform/files/file_descriptor.h"

namespace mv::platform {

// A file opened to be written at its end, created when missing and never truncated. Each
// append goes to the end in one piece, even with other writers of the file. Anything but a
// regular file in its place is not opened.
class AppendFile {
public:
    bool Open(const std::filesystem::path& path);
    bool IsOpen() const { return file_.IsOpen(); }
    // False when the system refused some of `bytes`.
    bool Append(std::string_view bytes);

private:
    FileDescriptor file_;
};

}  // namespace mv::platform
