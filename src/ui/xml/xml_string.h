#pragma once

#include <cstddef>
#include <new>
#include <string>
#include <type_traits>

#include "core/map/support/alloc.h"

namespace mv {

// The XML tree grows with the file it is read from, so its strings and nodes take their memory
// through the engine's tagged allocator. A refusal arrives as std::bad_alloc inside src/ui and
// is turned into a status code before it leaves.

// A standard allocator over the tagged blocks, without state of its own so that every string
// and container of the tree stays as small as with the standard one.
template <typename T>
class XmlAllocator {
public:
    using value_type = T;
    using is_always_equal = std::true_type;

    XmlAllocator() = default;
    template <typename U>
    XmlAllocator(const XmlAllocator<U>&) {}

    // T may be a pointer: a vector of pointers sizes its elements so.
    // NOLINTBEGIN(bugprone-sizeof-expression)
    T* allocate(std::size_t count) {
        if (count > 0xFFFFFFFFu / sizeof(T)) throw std::bad_alloc();
        void* block = MV_ALLOC(static_cast<u32>(count * sizeof(T)));
        if (block == nullptr) throw std::bad_alloc();
        return static_cast<T*>(block);
    }
    // NOLINTEND(bugprone-sizeof-expression)
    void deallocate(T* block, std::size_t) { MV_FREE(block); }

    template <typename U>
    bool operator==(const XmlAllocator<U>&) const {
        return true;
    }
};

using XmlString = std::basic_string<char16_t, std::char_traits<char16_t>, XmlAllocator<char16_t>>;

// Bytes to allocate after an object, in its own block: new (XmlExtraRoom{bytes}) T.
struct XmlExtraRoom {
    std::size_t bytes = 0;
};

// A base for objects of the XML tree that are created with new.
class XmlHeapObject {
public:
    static void* operator new(std::size_t size) { return operator new (size, XmlExtraRoom{}); }
    static void* operator new(std::size_t size, XmlExtraRoom room) {
        void* block = size <= 0xFFFFFFFFu && room.bytes <= 0xFFFFFFFFu - size
                          ? MV_ALLOC(static_cast<u32>(size + room.bytes))
                          : nullptr;
        if (block == nullptr) throw std::bad_alloc();
        return block;
    }
    static void operator delete(void* block) { MV_FREE(block); }
    static void operator delete(void* block, XmlExtraRoom) { MV_FREE(block); }
};

}  // namespace mv
