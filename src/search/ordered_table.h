#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/map/support/alloc.h"
#include "platform/int_types.h"

namespace mv {

// A hash table from UTF-16 text that iterates in order of first insertion, so that everything
// built from it comes out the same on every run. Keys and values never move once inserted:
// views of a key stay valid until the table is emptied.
//
// A name table is sized for every feature of the map, most of whose names it never holds: its
// buckets are 32-bit entry numbers and its chains run through one more number an entry, where
// a node-based map would spend a pointer a bucket and a node of its own a name.
template <typename Value>
class OrderedTable {
public:
    using Entry = std::pair<const std::u16string, Value>;

    // The value of `key`, inserted as `value` when new; the flag tells whether it was new.
    std::pair<Entry*, bool> Insert(std::u16string_view key, Value value) {
        if (Entry* found = Find(key); found != nullptr) return {found, false};
        if (buckets_.size() < kFirstBuckets) {
            Rehash(kFirstBuckets);
        } else if (entries_.size() >= buckets_.size()) {
            Rehash(buckets_.size() * 2);
        }
        // Room for the link first: whatever throws leaves the table as it was.
        chains_.reserve(entries_.size() + 1);
        Entry& entry = entries_.emplace_back(std::u16string(key), std::move(value));
        chains_.push_back(0);
        Link(static_cast<u32>(entries_.size()));
        return {&entry, true};
    }
    Entry* Find(std::u16string_view key) {
        return const_cast<Entry*>(std::as_const(*this).Find(key));
    }
    const Entry* Find(std::u16string_view key) const {
        if (buckets_.empty()) return nullptr;
        for (u32 number = buckets_[BucketOf(key)]; number != 0; number = chains_[number - 1]) {
            const Entry& entry = entries_[number - 1];
            if (entry.first == key) return &entry;
        }
        return nullptr;
    }
    // At least `count` buckets.
    void Reserve(std::size_t count) {
        if (count > buckets_.size()) Rehash(count);
    }
    void Clear() {
        buckets_ = EngineVector<u32>(MV_ALLOC_TAG);
        chains_ = EngineVector<u32>(MV_ALLOC_TAG);
        entries_.clear();
    }
    std::size_t Size() const { return entries_.size(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    static constexpr std::size_t kFirstBuckets = 17;

    std::size_t BucketOf(std::u16string_view key) const {
        return std::hash<std::u16string_view>{}(key) % buckets_.size();
    }

    // Entry `number` (from 1) put at the head of its bucket's chain.
    void Link(u32 number) {
        u32& head = buckets_[BucketOf(entries_[number - 1].first)];
        chains_[number - 1] = head;
        head = number;
    }

    void Rehash(std::size_t count) {
        EngineVector<u32> buckets(count, 0, EngineAllocator<u32>(MV_ALLOC_TAG));
        buckets_.swap(buckets);
        for (u32 number = 1; number <= entries_.size(); ++number)
            Link(number);
    }

    std::deque<Entry, EngineAllocator<Entry>> entries_{MV_ALLOC_TAG};
    // Entry numbers from 1, 0 ending a chain: the first entry of each bucket, and after each
    // entry the next one of its bucket.
    EngineVector<u32> buckets_{MV_ALLOC_TAG};
    EngineVector<u32> chains_{MV_ALLOC_TAG};
};

}  // namespace mv
