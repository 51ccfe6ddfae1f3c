#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/map/alloc.h"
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
    // is missing, and takes the group as the answer. False for no index.
    bool SelectGroup(ContentIndex* index, std::u16string_view key);
    // Ranks the bound group (or narrows the previous answer) by `text`. False, with nothing
    // changed, when no index is bound or the group is gone.
    bool Query(std::u16string_view text);
    std::span<const u32> Result() const { return result_; }

    // Cuts `text` at every `separator`; the views point into `text`.
    static void SplitWords(std::u16string_view text, char16_t separator, QueryWords& words);
    // Builds the letter and T9 words of every entry of `group`.
    static void BuildWordLists(ContentIndex& index, const ContentGroup& group);
    // Orders `group` by the lower-cased first two characters of the names, then by lstrcmpiW.
    static void SortGroup(const ContentIndex& index, ContentGroup& group, u32 depth);
    static void InsertionSort(const ContentIndex& index, ContentGroup& group);

private:
    EngineVector<u32> result_{MV_ALLOC_TAG};
    ContentIndex* index_ = nullptr;
    std::u16string groupKey_;
    // The lower-cased text of the last ranked query; none when the next one must search the
    // whole group.
    std::optional<std::u16string> previousQuery_{std::u16string()};
    bool t9Mode_ = false;
};

}  // namespace mv
