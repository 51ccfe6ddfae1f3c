#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "classic/find/find_objects.h"
#include "core/map/context/marks.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {
class jContext;
class jCtxChart;
struct StyleRecord;
}  // namespace mv

namespace mv::classic {

// A list place's name as Find lists it: its first '^' a blank, from the list's code page.
std::u16string FindPlaceName(const StyleRecord& list, std::string_view name);

// What OK does with the chosen result, as the action box numbers it.
enum class FindAction : i8 {
    Cancel = 0,
    Highlight = 1,
    HighlightAll = 2,
    SetStart = 3,
    SetFinish = 4
};

// A kind of the type box: the bookmarks (always first), a map object type (list 0) or the list
// file of the map's `list`-th list record (counted from 1).
struct FindKind {
    std::u16string text;
    u32 list = 0;
};

// A row of the result list: a bookmark, a map object (its feature number in the content cell) or
// a list place (its line number, counted from 1 after the header).
struct FindResult {
    std::u16string text;
    u32 number = 0;
    BookmarkNode* bookmark = nullptr;
};

// A search around `centre` (radians) within `metres`.
struct FindRadius {
    GeoPoint centre;
    u32 metres = 0;
};

// A house of a street as the house box lists it: its number and its place in the record.
struct FindHouse {
    std::u16string number;
    u32 position = 0;
};

// What OK gives back: the action, the two points (a point twice, or the corners of an extent)
// and whether the dialog closes. A Set as Start or Finish whose points differ asks first. A point
// not chosen holds the engine's angle that is none, kNoHeading, in both coordinates.
struct FindAnswer {
    FindAction action = FindAction::Cancel;
    GeoPoint first{kNoHeading, kNoHeading};
    GeoPoint second{kNoHeading, kNoHeading};
    bool closes = false;
    bool ambiguous = false;
};

// Told of each mark that OK puts on the map: a named point, or a map object by its feature number
// in the content cell.
struct FindMarkObserver {
    std::function<void(const MarkNode& mark)> point;
    std::function<void(u32 feature)> object;
};

// The data of Find over a map context: its kinds, the results of a kind, the houses of a street
// and the answer of OK with its marks. It keeps the last search, which the dialog stores.
class FindSearch {
public:
    // Reads the content cells' named objects and the map's list records (the dialog's start).
    FindSearch(jContext& context, u32 uiCodePage);

    const std::vector<FindKind>& Kinds() const { return kinds_; }
    // The kind that a kept last search names (exact, without regard to case); 0, the bookmarks,
    // when none does.
    std::size_t RestoredKind(std::u16string_view kept) const;
    bool IsStreet(std::size_t kind) const;

    // The results of `kind`, within `radius` when one is given, in the order they were found.
    std::vector<FindResult> LoadIndex(std::size_t kind, std::optional<FindRadius> radius) const;
    // The radii the house box offers for every kind but the street, in metres, and their texts.
    static std::vector<FindHouse> Radii(u32 uiCodePage);
    // The houses of the street with feature number `street`, ascending by UTF-16 code units, an
    // equal text before its equal.
    std::vector<FindHouse> Houses(u32 street) const;

    // OK with `result` of `kind` chosen (house `house` of a street, 0 for none). Marks are made
    // on the context, and the last search is kept for a closing answer.
    FindAnswer Choose(std::size_t kind, const FindResult& result, u32 house, FindAction action);
    // Highlight All over the rows `listed` of `kind` (`selected` among them, if any): every row
    // marked, the points spanning them. One row, or a street, is Highlight of that row; no row
    // keeps the dialog open.
    FindAnswer ChooseAll(std::size_t kind, const std::vector<FindResult>& listed,
                         const FindResult* selected, u32 house);
    const std::u16string& LastFindType() const { return lastFindType_; }
    // The last search kept from an earlier run, which OK keeps when it chooses nothing new.
    void SetLastFindType(std::u16string kept) { lastFindType_ = std::move(kept); }
    void SetMarkObserver(FindMarkObserver observer) { markObserver_ = std::move(observer); }

private:
    const StyleRecord* List(std::size_t kind) const;
    FindAnswer ChooseObject(std::size_t kind, const FindResult& result, u32 house,
                            FindAction action);
    FindAnswer ChooseListPlace(std::size_t kind, const FindResult& result, FindAction action);
    void MarkAllObjects(std::size_t kind, const std::vector<FindResult>& listed,
                        FindAnswer& answer);
    void MarkAllPlaces(std::size_t kind, const std::vector<FindResult>& listed, FindAnswer& answer);
    // Marks a point object, or any other object by its feature, as OK marks what it found.
    void MarkObject(jCtxChart& cell, const FoundObject& object, std::u16string_view name);
    void MarkPoint(GeoPoint point, std::u16string_view name);

    jContext& context_;
    u32 uiCodePage_;
    FindObjectTable objects_;
    std::vector<FindKind> kinds_;
    std::u16string lastFindType_;
    FindMarkObserver markObserver_;
};

}  // namespace mv::classic
