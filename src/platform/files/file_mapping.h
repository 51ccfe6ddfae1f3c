#pragma once

#include <filesystem>

#include "platform/int_types.h"

namespace mv::platform {

// A read-write memory mapping of a fixed size, shared with a scratch file that backs it or,
// without one, of anonymous memory (the device's paging file). The scratch file is made for this
// mapping alone: mode 0600, held under an exclusive lock, its size reserved on the disk at once so
// that a full disk fails here and not as a fault when a page is first written. Closing unmaps and
// deletes it.
class FileMapping {
public:
    enum class Backing { None, Anonymous, ScratchFile };

    FileMapping() = default;
    ~FileMapping() { Close(); }
    FileMapping(FileMapping&& other) noexcept;
    FileMapping& operator=(FileMapping&& other) noexcept;
    FileMapping(const FileMapping&) = delete;
    FileMapping& operator=(const FileMapping&) = delete;

    // Maps `size` bytes (zeroed) backed by the file `scratch`, or anonymous memory when
    // `scratch` is empty. A scratch file that cannot be made (another program holds it, the
    // folder is not writable, the disk is full) falls back to anonymous memory; that file is
    // left as it was. False when no mapping could be made at all.
    bool Create(const std::filesystem::path& scratch, u64 size);
    // Unmaps and deletes the scratch file; nothing when there is no mapping. True when a
    // mapping was closed.
    bool Close();

    bool IsOpen() const { return view_ != nullptr; }
    Backing GetBacking() const { return backing_; }
    u8* View() const { return view_; }
    u64 Size() const { return size_; }
    // The scratch file's path; empty with anonymous memory.
    const std::filesystem::path& ScratchPath() const { return scratch_; }

private:
    bool CreateScratchFile(const std::filesystem::path& scratch, u64 size);

    u8* view_ = nullptr;
    u64 size_ = 0;
    int fd_ = -1;
    Backing backing_ = Backing::None;
    std::filesystem::path scratch_;
};

// Tests drive each fallback with this, since a real system rarely refuses: while installed,
// `refuse` is asked before each step and true counts as that step failing. nullptr removes it.
enum class MappingStep { ScratchFile, Map };
using MappingRefusal = bool (*)(MappingStep step);
void SetMappingRefusal(MappingRefusal refuse);

}  // namespace mv::platform
