#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "core/map/support/alloc.h"
#include "platform/int_types.h"

namespace mv {

struct BookmarkNode;

// One searchable item: a display name and the two values its filler gives it (a feature number, a
// line of a list file, a record index), or the bookmark it stands for.
class ContentEntry {
public:
    // With `external` set the name stays a view of the caller's text, which must outlive the
    // entry; otherwise the entry keeps its own copy.
    ContentEntry(std::u16string_view key, std::u16string_view name, u32 a, u32 b, bool external);

    // The group under which the entry was appended.
    std::u16string_view Key() const { return key_; }
    std::u16string_view Name() const {
        return external_ ? externalName_ : std::u16string_view(text_);
    }
    bool IsExternal() const { return external_; }
    u32 a = 0;
    u32 b = 0;
    // The bookmark of a bookmark entry.
    BookmarkNode* bookmark = nullptr;

private:
    std::u16string_view key_;
    std::u16string text_;
    std::u16string_view externalName_;
    bool external_ = false;
};

// Entry numbers of one index, in the group's order.
using ContentGroup = EngineVector<u32>;

// A name cut into words at blanks: empty words stay, so two blanks in a row give an empty word
// between them and a trailing blank gives a final empty word.
class WordList {
public:
    // Takes `text` as the processed name and cuts it into words; throws std::bad_alloc, the
    // list as it was, when memory is refused.
    void SetText(std::u16string_view text);
    std::size_t WordCount() const { return words_.size(); }
    std::u16string_view Word(std::size_t i) const {
        return std::u16string_view(text_).substr(words_[i].start, words_[i].length);
    }
    // The processed name with its blanks, as given.
    std::u16string_view Text() const { return text_; }

private:
    struct Span {
        u32 start;
        u32 length;
    };
    std::u16string text_;
    EngineVector<Span> words_{MV_ALLOC_TAG};
};

// A searchable list: numbered entries, named groups of entry numbers and, per entry, the name as
// lower-case words and as T9 words. Entries keep their numbers until the whole index is emptied;
// taking an entry out of a list only takes its number out of groups.
class ContentIndex {
public:
    using Groups = std::map<std::u16string, ContentGroup, std::less<>>;

    // The group `key`; a missing one is made empty with `create`, else null. Null too when memory
    // for it is refused.
    ContentGroup* GetGroup(std::u16string_view key, bool create);
    const ContentGroup* FindGroup(std::u16string_view key) const;
    // Appends an entry and puts its number into the group `key` (made when missing); the entry's
    // key is the group's name as the index holds it. The new number, or -1 when
    // memory is refused (nothing is appended then).
    i32 Append(std::u16string_view key, std::u16string_view name, u32 a, u32 b, bool external);
    void RemoveAll();

    std::size_t Count() const { return entries_.size(); }
    const ContentEntry& Entry(u32 n) const { return entries_[n]; }
    ContentEntry& Entry(u32 n) { return entries_[n]; }
    const Groups& AllGroups() const { return groups_; }
    WordList& TextWords(u32 n) { return textWords_[n]; }
    const WordList& TextWords(u32 n) const { return textWords_[n]; }
    WordList& T9Words(u32 n) { return t9Words_[n]; }
    const WordList& T9Words(u32 n) const { return t9Words_[n]; }

private:
    EngineVector<ContentEntry> entries_{MV_ALLOC_TAG};
    Groups groups_;
    EngineVector<WordList> textWords_{MV_ALLOC_TAG};
    EngineVector<WordList> t9Words_{MV_ALLOC_TAG};
};

}  // namespace mv
