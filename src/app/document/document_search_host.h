#pragma once

#include "search/search_host.h"

namespace mv {

class AppContext;

// The host of the menus, the search, the bookmarks and the atlas while a document is open: its
// context's receiver, perspective, palette, jams and route. User-interface thread only.
class DocumentSearchHost final : public SearchHost {
public:
    // Serves `context` from now on, in the user interface's code page.
    explicit DocumentSearchHost(AppContext& context);

    bool IsGpsOn() const override;
    bool IsPerspectiveScreen() const override;
    bool IsNightPaletteOn() const override;
    bool AreJamsShown() const override;
    // The vehicle; else in perspective the ground under the view's bottom centre; else the
    // middle of the view's projection bounds.
    bool GetReferencePoint(ReferencePoint& point) const override;
    void RedrawMap(i32 flag) override;
    // Nothing while the receiver runs with a fix: the vehicle is where routes start.
    void SetRouteStartPoint(f64 latitude, f64 longitude, f64 course) override;
    void SetRouteFinishPoint(f64 latitude, f64 longitude) override;

private:
    AppContext& app_;
};

// The document's host installed for `context`, and taken away again while it is the one
// installed.
void InstallDocumentSearchHost(AppContext& context);
void RemoveDocumentSearchHost(const AppContext& context);

}  // namespace mv
