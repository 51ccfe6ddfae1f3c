#pragma once

#include <cstdio>

namespace mv::platform {

// Closes the C stream a std::unique_ptr holds.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace mv::platform
