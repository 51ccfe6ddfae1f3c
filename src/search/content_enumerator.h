#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/map/context/marks.h"
#include "core/map/geometry/points.h"
#include "platform/int_types.h"
#include "search/content_index.h"
#include "search/ordered_table.h"

namespace mv {

class jCtxChart;

// One item that LoadLists delivers: the name shown, the value kept with the entry (a feature
// number or a list line number) and, for a bookmark, its node. An external name is a view of
// text that lives as long as the enumerator's tables.
struct ContentItem {
    std::u16string_view name;
    u32 a = 0;
    BookmarkNode* bookmark = nullptr;
    bool external = false;
};

// The searchable content of the open map documents: one group per object type of the searchable
// cells, one per list of the map, "total" with everything, each indexed and sorted for the
// search engine. One for the whole program.
class ContentEnumerator {
public:
    using NameTable = OrderedTable<u32>;
    using CountCallback = bool (*)(std::u16string_view name, u32 value, void* context);
    using ObjectCallback = bool (*)(std::u16string_view group, const ContentItem& item,
                                    void* context);

    static ContentEnumerator& Instance();

    // Loads every cell of the open documents, then rebuilds the program's content.
    static bool Refresh();
    // Rebuilds the content from the documents open now.
    bool Clear();
    // Fills the name tables and counts every object type and list into `count`. False when a
    // callback is missing or no map is open (the object types are counted then already).
    bool EnumerateTypes(CountCallback count, ObjectCallback object, void* context);
    // Fills the active index from the group table.
    void BuildGroups();
    // Delivers the items of the group `name` (list number 0: an object type; n: the map's n-th
    // list; the bookmarks word: the bookmarks), within the radius when one is set. False when
    // the group cannot be read.
    bool LoadLists(std::u16string_view name, u32 listNumber, ObjectCallback callback,
                   void* context);
    static bool OnCountType(std::u16string_view name, u32 value, void* context);
    static bool OnEnumObject(std::u16string_view group, const ContentItem& item, void* context);
    // Appends to the active index; under code page 1252 the name is transliterated first (a
    // name whose transliteration does not fit 511 units stays as it is). The entry number, or
    // -1 when memory is refused.
    i32 AppendEntry(std::u16string_view group, const ContentItem& item);
    // Adds one entry to the own content, findable at once in its group and in "total".
    i32 AddEntry(std::u16string_view group, std::u16string_view name, u32 a,
                 BookmarkNode* bookmark = nullptr);
    // Takes the first entry of the group named `name` (ignoring case) out of the group and
    // "total"; the entry itself stays.
    void RemoveEntry(std::u16string_view group, std::u16string_view name);
    // The same for a bookmark: the entry that stands for `bookmark` first, since two bookmarks
    // may share a name; else the first entry named `name`.
    void RemoveBookmarkEntry(std::u16string_view group, std::u16string_view name,
                             const BookmarkNode* bookmark);
    // The bookmark of an entry while its node is still in the context's bookmarks (a deletion
    // frees the node); else null.
    static BookmarkNode* ListedBookmark(const ContentEntry& entry);

    // The first attached cell with the searchable flag, or null.
    static jCtxChart* FirstContentCell();
    // "street" / "<bookmarks>", in Russian under code page 1251.
    static std::u16string_view StreetWord();
    static std::u16string_view BookmarksWord();
    static bool BookmarkNameLess(const BookmarkNode& a, const BookmarkNode& b);

    ContentIndex& GetContentIndex() { return content_; }
    const OrderedTable<u32>& GetTypeTable() const { return groupTable_; }
    const NameTable* FindNames(std::u16string_view type) const;
    i32 GetRadius() const { return radius_; }
    void SetRadius(i32 metres) { radius_ = metres; }
    // Points AppendEntry at another index (the full search's results); null: the own content.
    void SetActiveIndex(ContentIndex* index) { active_ = index != nullptr ? index : &content_; }

private:
    struct Window;
    void RemoveFromGroup(ContentGroup& group, ContentGroup::iterator found);
    std::optional<Window> RadiusWindow() const;
    bool LoadBookmarks(std::u16string_view group, const std::optional<Window>& window,
                       ObjectCallback callback, void* context);
    bool LoadObjects(std::u16string_view group, const std::optional<Window>& window,
                     ObjectCallback callback, void* context);
    bool LoadListFile(std::u16string_view group, u32 listNumber,
                      const std::optional<Window>& window, ObjectCallback callback, void* context);

    OrderedTable<NameTable> typeNames_;
    i32 radius_ = 0;
    ContentIndex content_;
    ContentIndex* active_ = &content_;
    OrderedTable<u32> groupTable_;
};

// Empties what the search keeps for the whole program at exit: the language packs, the skin
// images and the T9 key map.
bool ShutdownSearchUi();

}  // namespace mv
