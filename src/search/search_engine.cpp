#include "search/search_engine.h"

#include <algorithm>
#include <array>
#include <map>
#include <new>

#include "platform/text/text_case.h"
#include "platform/text/text_compare.h"
#include "search/t9_key_map.h"
#include "ui/checkpoint_log.h"

namespace mv {

std::optional<u32> RankEntry(const WordList& words, std::span<const std::u16string_view> query) {
    if (words.WordCount() < query.size()) return std::nullopt;
    u32 rank = 0;
    for (const std::u16string_view queryWord : query) {
        std::size_t position = std::u16string_view::npos;
        for (std::size_t w = 0; w < words.WordCount() && position == std::u16string_view::npos; ++w)
            position = words.Word(w).find(queryWord);
        if (position == std::u16string_view::npos) return std::nullopt;
        rank = std::max(rank, static_cast<u32>(std::min<std::size_t>(position, 4)));
    }
    return rank;
}

void SEngine::SetT9Mode(bool on) {
    if (on != t9Mode_) previousQuery_.reset();
    t9Mode_ = on;
}

bool SEngine::SelectGroup(ContentIndex* index, std::u16string_view key) {
    if (index == nullptr) return false;
    try {
        GroupKey groupKey(key, groupKey_.get_allocator());
        ContentGroup* group = index->GetGroup(key, false);
        if (group == nullptr) {
            // Filled aside, so that a refusal leaves no partial group to be found later.
            ContentGroup everything{MV_ALLOC_TAG};
            everything.reserve(index->Count());
            for (u32 n = 0; n < index->Count(); ++n)
                everything.push_back(n);
            group = index->GetGroup(key, true);
            if (group == nullptr) return false;
            group->swap(everything);
        }
        result_.assign(group->begin(), group->end());
        groupKey_.swap(groupKey);
    } catch (const std::bad_alloc&) {
        return false;
    }
    index_ = index;
    return true;
}

bool SEngine::Query(std::u16string_view text) {
    if (index_ == nullptr) return false;
    const ContentGroup* group = index_->FindGroup(groupKey_);
    if (group == nullptr) return false;
    try {
        std::u16string lower(text);
        platform::LowerCaseInPlace(lower);
        if (text.empty()) {
            result_.assign(group->begin(), group->end());
            return true;
        }
        QueryWords query{MV_ALLOC_TAG};
        SplitWords(lower, u' ', query);
        const bool narrowing = previousQuery_ && lower.starts_with(*previousQuery_);
        // The previous answer moves aside rather than being copied; the buckets keep their room
        // from one keystroke to the next.
        std::span<const u32> candidates(*group);
        if (narrowing) {
            candidates_.swap(result_);
            candidates = candidates_;
        }
        for (EngineVector<u32>& bucket : buckets_)
            bucket.clear();
        for (const u32 n : candidates) {
            const WordList& words = t9Mode_ ? index_->T9Words(n) : index_->TextWords(n);
            if (const std::optional<u32> rank = RankEntry(words, query))
                buckets_[*rank].push_back(n);
        }
        result_.clear();
        for (const EngineVector<u32>& bucket : buckets_)
            result_.insert(result_.end(), bucket.begin(), bucket.end());
        previousQuery_ = std::move(lower);
    } catch (const std::bad_alloc&) {
        // Nothing narrows a half-made answer.
        result_.clear();
        previousQuery_.reset();
    }
    return true;
}

void SEngine::SplitWords(std::u16string_view text, char16_t separator, QueryWords& words) {
    words.clear();
    for (;;) {
        const std::size_t at = text.find(separator);
        words.push_back(text.substr(0, at));
        if (at == std::u16string_view::npos) return;
        text.remove_prefix(at + 1);
    }
}

bool SEngine::BuildWordLists(ContentIndex& index, const ContentGroup& group) {
    CheckpointLog::Instance().Add(u"Init start");
    CheckpointLog::Instance().Add(u"T9 start");
    const T9KeyMap& keys = GetT9KeyMap();
    try {
        std::u16string scratch;
        for (const u32 n : group) {
            const std::u16string_view name = index.Entry(n).Name();
            scratch.assign(name);
            platform::LowerCaseInPlace(scratch);
            index.TextWords(n).SetText(scratch);
            scratch.assign(name);
            keys.ConvertInPlace(scratch);
            index.T9Words(n).SetText(scratch);
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    CheckpointLog::Instance().Add(u"Split end");
    return true;
}

namespace {

// SortGroup's work: throws std::bad_alloc with `group` as it was, the order being built aside.
void SortByCharacters(const ContentIndex& index, ContentGroup& group, u32 depth) {
    // Buckets in ascending order of the lower-cased character at `depth`, 0 for shorter names;
    // each keeps arrival order.
    std::map<char16_t, ContentGroup> buckets;
    for (const u32 n : group) {
        const std::u16string_view name = index.Entry(n).Name();
        const char16_t character = name.size() > depth ? platform::LowerCaseUnit(name[depth]) : 0;
        buckets.try_emplace(character, ContentGroup{MV_ALLOC_TAG}).first->second.push_back(n);
    }
    ContentGroup sorted{MV_ALLOC_TAG};
    sorted.reserve(group.size());
    for (auto& [character, bucket] : buckets) {
        if (depth >= 1 || character == 0) {
            SEngine::InsertionSort(index, bucket);
        } else {
            SortByCharacters(index, bucket, depth + 1);
        }
        sorted.insert(sorted.end(), bucket.begin(), bucket.end());
    }
    group.swap(sorted);
}

}  // namespace

bool SEngine::SortGroup(const ContentIndex& index, ContentGroup& group, u32 depth) {
    try {
        SortByCharacters(index, group, depth);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void SEngine::InsertionSort(const ContentIndex& index, ContentGroup& group) {
    // A stable sort by lstrcmpiW: the order of an insertion sort, without its square time on the
    // large buckets of names that share their first two letters.
    std::stable_sort(group.begin(), group.end(), [&](u32 a, u32 b) {
        return platform::lstrcmpiW(index.Entry(a).Name(), index.Entry(b).Name()) < 0;
    });
}

}  // namespace mv
