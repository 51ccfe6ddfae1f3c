#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "classic/find/find_search.h"
#include "platform/widgets/dialogs/dialog_box.h"

namespace mv {
class jContext;
}

namespace mv::classic {

// Where a search within a radius is centred (radians), asked each time a list is filled.
using FindCentre = std::function<GeoPoint()>;

// The older edition's Find: the kind, the typed name, the house number or the radius and what OK
// is to do, over the map of `context`. OK leaves the chosen action and two points, which the Find
// command carries out; the last search is kept in the setting "FindType" between runs.
class FindDlg {
public:
    FindDlg(u32 templateId, jContext& context, FindCentre centre);
    FindDlg(const FindDlg&) = delete;
    FindDlg& operator=(const FindDlg&) = delete;

    // Runs the dialog modally and traces its answer ("find A LAT1 LON1 LAT2 LON2") as it
    // closes; the dialog's result (OK or Cancel).
    i32 DoModal();
    // The chosen action with its first and second point (radians; kNoHeading where none was set).
    FindAction GetChosenObject(GeoPoint& first, GeoPoint& second) const;

private:
    bool Handle(platform::Dialog& dialog, const platform::DialogEvent& event);
    void OnInitDialog(platform::Dialog& dialog);
    void OnCommand(platform::Dialog& dialog, u32 id, u32 notification);
    bool IsNotStreetType(platform::Dialog& dialog) const;
    void ResetHouseList(platform::Dialog& dialog);
    void LoadIndex(platform::Dialog& dialog, i32 type);
    void OnOK(platform::Dialog& dialog);
    void OnTypeSelect(platform::Dialog& dialog);
    void OnHouseDropDown(platform::Dialog& dialog);
    void OnHouseSelect(platform::Dialog& dialog);
    void OnQueryChange(platform::Dialog& dialog);
    void OnResultSelChange(platform::Dialog& dialog);
    void OnActionSelect(platform::Dialog& dialog);
    // Sets the action box to the last action when it shows none or Cancel.
    void RestoreAction(platform::Dialog& dialog);
    // The kind of the type box's item `type`; none for no item.
    std::optional<std::size_t> KindOf(platform::Dialog& dialog, i32 type) const;
    // The row of the result list's selection; null for none.
    const FindResult* SelectedResult(platform::Dialog& dialog) const;
    // The house of the street chosen in the house box; 0 for none.
    u32 ChosenHouse(platform::Dialog& dialog);
    // Takes the points OK set; the others stay.
    void TakeAnswer(const FindAnswer& answer);
    // Puts the input panel down, keeps the last search and ends the dialog with OK.
    void Close(platform::Dialog& dialog);

    u32 templateId_;
    jContext& context_;
    FindCentre centre_;
    std::optional<FindSearch> search_;
    // The rows of the result list; a bookmark's item data is its place here.
    std::vector<FindResult> results_;
    FindAction chosenAction_ = FindAction::Cancel;
    i32 lastAction_ = 1;
    GeoPoint first_{kNoHeading, kNoHeading};
    GeoPoint second_{kNoHeading, kNoHeading};
};

}  // namespace mv::classic
