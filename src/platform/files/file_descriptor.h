#pragma once

#include <unistd.h>

#include <cstddef>
#include <utility>

namespace mv::platform {

// An open file or socket of the system, closed when its owner lets it go.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~FileDescriptor() { Reset(); }
    FileDescriptor(FileDescriptor&& other) noexcept
        : descriptor_(std::exchange(other.descriptor_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            Reset();
            descriptor_ = std::exchange(other.descriptor_, -1);
        }
        return *this;
    }

    int Get() const { return descriptor_; }
    // Hands the descriptor over to the caller, who closes it.
    int Release() { return std::exchange(descriptor_, -1); }
    bool IsOpen() const { return descriptor_ >= 0; }
    // Closes what is held; true when nothing was held or the close succeeded.
    bool Reset() {
        if (descriptor_ < 0) return true;
        return close(std::exchange(descriptor_, -1)) == 0;
    }

private:
    int descriptor_ = -1;
};

// Writes all `count` bytes to `descriptor`, going on after interruptions; false when the system
// refused some.
bool WriteAllBytes(int descriptor, const char* bytes, std::size_t count);

}  // namespace mv::platform
