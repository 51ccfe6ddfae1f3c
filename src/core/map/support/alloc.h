#pragma once

#include <cstddef>
#include <limits>
#include <new>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/int_types.h"

namespace mv {

// Every engine buffer comes from these. `sourceFile` and `line` name the caller and appear only
// in the error line "no <size> bytes in <sourceFile> at <line>" logged when memory runs out;
// the MV_ALLOC family below fills them in. A failure also sets the out-of-memory flag, which
// stays set until someone clears it.

// A block of `size` bytes, or null. When the heap refuses, the system is asked once to release
// memory and the allocation tried again. Size 0 gives whatever malloc gives and never logs.
void* AllocTagged(u32 size, std::string_view sourceFile, i32 line);

// A zeroed block of count * size bytes, or null; retried like AllocTagged. A product beyond
// 32 bits is refused rather than wrapped into a smaller block.
void* CallocTagged(u32 count, u32 size, std::string_view sourceFile, i32 line);

// Moves `block` (null allowed) into a block of `size` bytes; on failure returns null and leaves
// `block` as it was. Does not ask the system to release memory. Size 0 frees the block and
// gives null without logging.
void* ReallocTagged(void* block, u32 size, std::string_view sourceFile, i32 line);

// Frees a block of this family; null is allowed. The tag is accepted so that every call site
// reads alike; freeing has nothing to report.
void FreeTagged(void* block, std::string_view sourceFile, i32 line);

bool IsOutOfMemory();
void SetOutOfMemory(bool value);

// Tests drive the out-of-memory path with this, since a real heap rarely refuses a 32-bit size:
// while installed, `refuse` is asked before every attempt and true counts as the C library
// returning null. nullptr removes it.
using HeapRefusal = bool (*)(u32 bytes);
void SetHeapRefusal(HeapRefusal refuse);

// Where a buffer is declared, named in the log line of a refused allocation.
struct AllocTag {
    std::string_view sourceFile;
    i32 line = 0;
};

// A standard allocator over the blocks above, for engine containers: a refusal is asked once
// to release memory and logged, like every engine allocation, and then thrown as
// std::bad_alloc, which the container's owner catches before it leaves the engine. Blocks are
// interchangeable between allocators whatever their tags.
template <typename T>
class EngineAllocator {
public:
    using value_type = T;
    using is_always_equal = std::true_type;

    EngineAllocator(AllocTag tag = {}) : tag_(tag) {}
    template <typename U>
    EngineAllocator(const EngineAllocator<U>& other) : tag_(other.Tag()) {}

    // T may be a pointer: a vector of pointers sizes its elements so.
    // NOLINTBEGIN(bugprone-sizeof-expression)
    T* allocate(std::size_t count) {
        if (count > std::numeric_limits<u32>::max() / sizeof(T)) throw std::bad_alloc();
        void* block = AllocTagged(static_cast<u32>(count * sizeof(T)), tag_.sourceFile, tag_.line);
        if (block == nullptr) throw std::bad_alloc();
        return static_cast<T*>(block);
    }
    // NOLINTEND(bugprone-sizeof-expression)
    void deallocate(T* block, std::size_t) { FreeTagged(block, tag_.sourceFile, tag_.line); }

    AllocTag Tag() const { return tag_; }
    template <typename U>
    bool operator==(const EngineAllocator<U>&) const {
        return true;
    }

private:
    AllocTag tag_;
};

template <typename T>
using EngineVector = std::vector<T, EngineAllocator<T>>;

// Makes room for `count` elements; false, with `vector` as it was, when memory runs out. The
// refusal is logged and flagged like every engine allocation.
template <typename T>
bool ReserveOrRefuse(EngineVector<T>& vector, std::size_t count) {
    try {
        vector.reserve(count);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace mv

#define MV_ALLOC_TAG (::mv::AllocTag{__FILE__, __LINE__})
#define MV_ALLOC(size) ::mv::AllocTagged((size), __FILE__, __LINE__)
#define MV_CALLOC(count, size) ::mv::CallocTagged((count), (size), __FILE__, __LINE__)
#define MV_REALLOC(block, size) ::mv::ReallocTagged((block), (size), __FILE__, __LINE__)
#define MV_FREE(block) ::mv::FreeTagged((block), __FILE__, __LINE__)
