#pragma once

#include <cstddef>
#include <new>
#include <string>

#include "core/map/alloc.h"

namespace mv {

// The XML tree grows with the file it is read from, so its strings and nodes take their memory
// through the engine's tagged allocator. A refusal arrives as std::bad_alloc inside src/ui and
// is turned into a status code before it leaves.

template <typename T>
class XmlAllocator : public EngineAllocator<T> {
public:
    XmlAllocator() : EngineAllocator<T>(MV_ALLOC_TAG) {}
    template <typename U>
    XmlAllocator(const XmlAllocator<U>& other) : EngineAllocator<T>(other) {}
};

using XmlString = std::basic_string<char16_t, std::char_traits<char16_t>, XmlAllocator<char16_t>>;

// A base for objects of the XML tree that are created with new.
class XmlHeapObject {
public:
    static void* operator new(std::size_t size) {
        void* block = size <= 0xFFFFFFFFu ? MV_ALLOC(static_cast<u32>(size)) : nullptr;
        if (block == nullptr) throw std::bad_alloc();
        return block;
    }
    static void operator delete(void* block) { MV_FREE(block); }
};

}  // namespace mv
