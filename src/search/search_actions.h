#pragma once

#include <optional>

#include "lists/address_record.h"
#include "search/content_index.h"
#include "search/full_search_result.h"

namespace mv {

struct StyleRecord;

// What the full search's "Action" screen does with the chosen entry (and house): finds where it
// lies on the map, marks what a Show shows, and fills the result the dialog hands back. Each
// action answers whether it succeeded; a failed one leaves the dialog without a result.
// User-interface thread only.
class SearchActions {
public:
    // `house` is empty (a 0) when the street alone was chosen; `own` is the dialog's own result
    // list.
    SearchActions(const ContentEntry& chosen, const ContentEntry& house, const ContentIndex& own)
        : chosen_(chosen), house_(house), own_(own) {}

    bool ShowResult(FullSearchResult& result) const;
    // A single own result, or a chosen street name, is shown as ShowResult does, with kind 1.
    bool ShowAllResults(FullSearchResult& result) const;
    bool SetRoutePoint(FullSearchResult& result) const;
    // Fails for a bookmark, which is not bookmarked again.
    bool AddToBookmarks(FullSearchResult& result) const;

    // False for no entry or one named as the street word (in any letter case).
    static bool IsNotStreetName(const ContentEntry* entry);

private:
    enum class Chosen : u8 { kBookmark, kListLine, kMapObject };
    Chosen Kind() const;
    // The list record of the chosen entry's group; none for a map object type.
    const StyleRecord* ListRecord() const;
    u32 ListNumber() const;
    // The chosen bookmark while it is still in the context's list.
    BookmarkNode* LiveBookmark() const;
    // The chosen house; none without one or when it cannot be read.
    std::optional<House> ChosenHouse() const;

    bool ShowListLine(FullSearchResult& result) const;
    bool ShowMapObject(FullSearchResult& result) const;
    bool ShowAllOfList(FullSearchResult& result) const;
    bool ShowAllMapObjects(FullSearchResult& result) const;

    const ContentEntry& chosen_;
    const ContentEntry& house_;
    const ContentIndex& own_;
};

}  // namespace mv
