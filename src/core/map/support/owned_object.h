#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#include "core/map/support/alloc.h"
#include "platform/int_types.h"

namespace mv {

// Destroys an object made by MakeOwned and gives its block back to the tagged allocator.
struct TaggedDelete {
    template <typename T>
    void operator()(T* object) const {
        object->~T();
        FreeTagged(object, {}, 0);
    }
};

// One object in a block of the tagged allocator, destroyed and freed when its owner goes.
template <typename T>
using OwnedObject = std::unique_ptr<T, TaggedDelete>;

// A T made from `args` in a block of the tagged allocator with `room` bytes more after it, for
// the arrays an object keeps beside itself in one block. Null when memory is refused, logged and
// flagged like every engine allocation, or, without asking the heap, when the size does not fit
// 32 bits. T's constructor must not throw: the block would be lost.
template <typename T, typename... Args>
OwnedObject<T> MakeOwnedWithRoom(AllocTag tag, std::size_t room, Args&&... args) {
    if (room > 0xFFFFFFFFu - sizeof(T)) return nullptr;
    void* block = AllocTagged(static_cast<u32>(sizeof(T) + room), tag.sourceFile, tag.line);
    if (block == nullptr) return nullptr;
    return OwnedObject<T>(new (block) T(std::forward<Args>(args)...));
}

// As MakeOwnedWithRoom, with nothing after the object.
template <typename T, typename... Args>
OwnedObject<T> MakeOwned(AllocTag tag, Args&&... args) {
    return MakeOwnedWithRoom<T>(tag, 0, std::forward<Args>(args)...);
}

}  // namespace mv
