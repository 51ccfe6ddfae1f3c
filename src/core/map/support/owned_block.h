#pragma once

#include <algorithm>
#include <cstring>
#include <limits>
#include <span>
#include <type_traits>
#include <utility>

#include "core/map/support/alloc.h"
#include "platform/int_types.h"

namespace mv {

// An array of plain elements in one block of the tagged allocator, freed when the owner goes.
// Unlike EngineVector it never throws: a refusal is logged and flagged like every engine
// allocation and answered with false, the block left as it was before the call.
template <typename T>
class OwnedBlock {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "the block is moved by realloc and never runs constructors");

public:
    OwnedBlock() = default;
    ~OwnedBlock() { reset(); }
    OwnedBlock(const OwnedBlock&) = delete;
    OwnedBlock& operator=(const OwnedBlock&) = delete;
    OwnedBlock(OwnedBlock&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}
    OwnedBlock& operator=(OwnedBlock&& other) noexcept {
        if (this != &other) {
            reset();
            data_ = std::exchange(other.data_, nullptr);
            size_ = std::exchange(other.size_, 0);
        }
        return *this;
    }

    // Room for `count` elements, their values undefined, in place of the block held before,
    // which a refusal leaves in place.
    bool Allocate(u32 count, AllocTag tag) {
        if (!Fits(count)) return Refuse(count, tag);
        return Take(AllocTagged(Bytes(count), tag.sourceFile, tag.line), count);
    }

    // As Allocate, every byte zero.
    bool AllocateZeroed(u32 count, AllocTag tag) {
        return Take(CallocTagged(count, sizeof(T), tag.sourceFile, tag.line), count);
    }

    // As AllocateZeroed, for `records` records of `recordLength` elements each (a small constant);
    // a refusal logs the size of the whole, even beyond 32 bits.
    bool AllocateZeroedRecords(u32 records, u32 recordLength, AllocTag tag) {
        void* block = CallocTagged(records, recordLength * static_cast<u32>(sizeof(T)),
                                   tag.sourceFile, tag.line);
        // A count that wraps to 0 must not pass the refusal off as an empty block.
        if (block == nullptr && u64{records} * recordLength != 0) return false;
        return Take(block, records * recordLength);
    }

    // Moves the elements into a block of `count`; the ones beyond the old size are undefined.
    // On refusal the block and its contents stay as they were. Count 0 frees the block.
    bool Resize(u32 count, AllocTag tag) {
        if (!Fits(count)) return Refuse(count, tag);
        void* moved = ReallocTagged(data_, Bytes(count), tag.sourceFile, tag.line);
        if (moved == nullptr && count != 0) return false;
        data_ = static_cast<T*>(moved);
        size_ = count;
        return true;
    }

    // Doubles the block as often as it takes to hold `count` elements, keeping them; false, the
    // block as it was, when that goes beyond `most` elements or memory is refused.
    bool DoubleToHold(u32 count, u32 most, AllocTag tag) {
        u64 size = std::max<u32>(size_, 1);
        while (size < count)
            size *= 2;
        return size <= most && Resize(static_cast<u32>(size), tag);
    }

    void reset() {
        FreeTagged(data_, {}, 0);
        data_ = nullptr;
        size_ = 0;
    }

    T* data() { return data_; }
    const T* data() const { return data_; }
    u32 size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    std::span<T> Span() { return {data_, size_}; }
    std::span<const T> Span() const { return {data_, size_}; }

private:
    static bool Fits(u32 count) { return count <= std::numeric_limits<u32>::max() / sizeof(T); }
    static u32 Bytes(u32 count) { return static_cast<u32>(count * sizeof(T)); }

    // A size beyond 32 bits is logged with its full value and flagged without asking the heap,
    // as the zeroed allocator does; always false.
    static bool Refuse(u32 count, AllocTag tag) {
        return CallocTagged(count, sizeof(T), tag.sourceFile, tag.line) != nullptr;
    }

    // A zero count succeeds whatever malloc gives for it.
    bool Take(void* block, u32 count) {
        if (block == nullptr && count != 0) return false;
        reset();
        data_ = static_cast<T*>(block);
        size_ = count;
        return true;
    }

    T* data_ = nullptr;
    u32 size_ = 0;
};

}  // namespace mv
