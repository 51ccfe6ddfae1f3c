#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/map/support/alloc.h"
#include "search/content_index.h"

namespace mv {

// The words of a query, cut at blanks; empty words stay.
using QueryWords = EngineVector<std::u16string_view>;

// The bucket (0 best to 4) of an entry's words against the words of a query: each query word
// must be found inside a different-or-same entry word, the first one in word order that holds
// it, and the rank is the largest of the found positions, at most 4. None when the entry has
// fewer words than the query or a query word is found in none of them.
std::optional<u32> RankEntry(const WordList& words, std::span<const std::u16string_view> query);

// The ranked, incremental search over one group of a ContentIndex: the typed text, as letters or
// as T9 key characters, narrows the group into an ordered answer, best first. A text that only
// extends the previous one narrows the previous answer.
class SEngine {
public:
    // Switches between letters and T9 keys. A changed mode forgets the previous query, so that
    // no query narrows an answer of the other mode.
    void SetT9Mode(bool on);
    bool GetT9Mode() const { return t9Mode_; }
    // Binds the engine to the group `key` of `index`, made of all entries in entry order when it
    // is missing, and takes the group as the answer. False for no index, and when memory is
    // refused: the engine then stays as it was, and a group it made is whole.
    bool SelectGroup(ContentIndex* index, std::u16string_view key);
    // Ranks the bound group (or narrows the previous answer) by `text`. False, with nothing
    // changed, when no index is bound or the group is gone.
    bool Query(std::u16string_view text);
    std::span<const u32> Result() const { return result_; }

    // Cuts `text` at every `separator`; the views point into `text`.
    static void SplitWords(std::u16string_view text, char16_t separator, QueryWords& words);
    // Builds the letter and T9 words of every entry of `group`. False when memory is refused:
    // the entries not reached then keep the words they had.
    static bool BuildWordLists(ContentIndex& index, const ContentGroup& group);
    // Orders `group` by the lower-cased first two characters of the names, then by lstrcmpiW.
    // False, the group as it was, when memory is refused.
    static bool SortGroup(const ContentIndex& index, ContentGroup& group, u32 depth);
    // The last stage of SortGroup: a stable order by lstrcmpiW.
    static void InsertionSort(const ContentIndex& index, ContentGroup& group);

private:
    EngineVector<u32> result_{MV_ALLOC_TAG};
    // Room the ranking reuses: the answer being narrowed and the five buckets.
    EngineVector<u32> candidates_{MV_ALLOC_TAG};
    std::array<EngineVector<u32>, 5> buckets_{
        EngineVector<u32>{MV_ALLOC_TAG}, EngineVector<u32>{MV_ALLOC_TAG},
        EngineVector<u32>{MV_ALLOC_TAG}, EngineVector<u32>{MV_ALLOC_TAG},
        EngineVector<u32>{MV_ALLOC_TAG}};
    using GroupKey =
        std::basic_string<char16_t, std::char_traits<char16_t>, EngineAllocator<char16_t>>;

    ContentIndex* index_ = nullptr;
    GroupKey groupKey_{MV_ALLOC_TAG};
    // The lower-cased text of the last ranked query; none when the next one must search the
    // whole group.
    std::optional<std::u16string> previousQuery_{std::u16string()};
    bool t9Mode_ = false;
};

}  // namespace mv
