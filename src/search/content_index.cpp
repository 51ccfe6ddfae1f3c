#include "search/content_index.h"

#include <algorithm>
#include <new>

namespace mv {
namespace {

// Room for one more element, growing geometrically so that appending stays linear.
template <typename Vector>
void MakeRoomForOne(Vector& vector) {
    if (vector.size() == vector.capacity())
        vector.reserve(std::max<std::size_t>(16, vector.capacity() * 2));
}

}  // namespace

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
    // Cut aside, so that a refusal leaves the list as it was rather than half cut.
    std::u16string newText(text);
    EngineVector<Span> newWords{words_.get_allocator()};
    u32 start = 0;
    for (u32 i = 0; i <= newText.size(); ++i) {
        if (i == newText.size() || newText[i] == u' ') {
            newWords.push_back({start, i - start});
            start = i + 1;
        }
    }
    text_.swap(newText);
    words_.swap(newWords);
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
        MakeRoomForOne(group);
        MakeRoomForOne(entries_);
        MakeRoomForOne(textWords_);
        MakeRoomForOne(t9Words_);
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
