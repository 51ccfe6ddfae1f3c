#include "search/content_index.h"

#include <new>

namespace mv {

ContentEntry::ContentEntry(std::u16string_view key, std::u16string_view name, u32 first, u32 second,
                           bool external)
    : a(first), b(second), key_(key), external_(external) {
    if (external) {
        externalName_ = name;
    } else {
        text_ = name;
    }
}

void WordList::SetText(std::u16string_view text) {
    text_ = text;
    words_.clear();
    u32 start = 0;
    for (u32 i = 0; i <= text_.size(); ++i) {
        if (i == text_.size() || text_[i] == u' ') {
            words_.push_back({start, i - start});
            start = i + 1;
        }
    }
}

ContentGroup* ContentIndex::GetGroup(std::u16string_view key, bool create) {
    if (const auto found = groups_.find(key); found != groups_.end()) return &found->second;
    if (!create) return nullptr;
    try {
        return &groups_.emplace(std::u16string(key), ContentGroup{MV_ALLOC_TAG}).first->second;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

const ContentGroup* ContentIndex::FindGroup(std::u16string_view key) const {
    const auto found = groups_.find(key);
    return found != groups_.end() ? &found->second : nullptr;
}

i32 ContentIndex::Append(std::u16string_view key, std::u16string_view name, u32 a, u32 b,
                         bool external) {
    const u32 n = static_cast<u32>(entries_.size());
    try {
        if (GetGroup(key, true) == nullptr) return -1;
        // The entry's key is the group's own: it lives as long as the entry.
        auto& [groupKey, group] = *groups_.find(key);
        group.reserve(group.size() + 1);
        entries_.reserve(n + 1);
        textWords_.reserve(n + 1);
        t9Words_.reserve(n + 1);
        entries_.emplace_back(groupKey, name, a, b, external);
        group.push_back(n);
        textWords_.emplace_back();
        t9Words_.emplace_back();
    } catch (const std::bad_alloc&) {
        // Only the reservations and the copy of the name can be refused, and they come before
        // anything is appended.
        return -1;
    }
    return static_cast<i32>(n);
}

void ContentIndex::RemoveAll() {
    entries_.clear();
    textWords_.clear();
    t9Words_.clear();
    groups_.clear();
}

}  // namespace mv
