#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "core/map/support/alloc.h"

namespace mv {

// A hash table from UTF-16 text that iterates in order of first insertion, so that everything
// built from it comes out the same on every run. Keys and values never move once inserted:
// views of a key stay valid until the table is emptied.
template <typename Value>
class OrderedTable {
public:
    using Entry = std::pair<const std::u16string, Value>;

    // The value of `key`, inserted as `value` when new; the flag tells whether it was new.
    std::pair<Entry*, bool> Insert(std::u16string_view key, Value value) {
        if (const auto found = index_.find(key); found != index_.end())
            return {found->second, false};
        Entry& entry = entries_.emplace_back(std::u16string(key), std::move(value));
        index_.emplace(std::u16string_view(entry.first), &entry);
        return {&entry, true};
    }
    Entry* Find(std::u16string_view key) {
        const auto found = index_.find(key);
        return found != index_.end() ? found->second : nullptr;
    }
    const Entry* Find(std::u16string_view key) const {
        const auto found = index_.find(key);
        return found != index_.end() ? found->second : nullptr;
    }
    void Reserve(std::size_t count) { index_.reserve(count); }
    void Clear() {
        index_.clear();
        entries_.clear();
    }
    std::size_t Size() const { return entries_.size(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::deque<Entry, EngineAllocator<Entry>> entries_{MV_ALLOC_TAG};
    std::unordered_map<std::u16string_view, Entry*, std::hash<std::u16string_view>, std::equal_to<>,
                       EngineAllocator<std::pair<const std::u16string_view, Entry*>>>
        index_{MV_ALLOC_TAG};
};

}  // namespace mv
