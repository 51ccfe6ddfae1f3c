#pragma once

#include <string_view>

#include "core/map/context/context.h"
#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

class jCtxChart;

// Where the search measures distances from: a place and, for the vehicle, its course in degrees
// and its speed.
struct ReferencePoint {
    GeoPoint position;
    f64 course = 0.0;
    f64 speed = 0.0;
};

// What the menus, the search, the bookmarks and the atlas read of the program around them: the
// map context of the open document, the user-interface code page and the few things only the
// shell can do. This plain host serves a bare map context (mvtool, the tests); the program's
// document installs a host of its own that knows the vehicle, the perspective and the route.
// Without a context every query answers 0 and every action does nothing. User-interface thread
// only.
class SearchHost {
public:
    // The installed host, else the plain one.
    static SearchHost& Instance();
    // Makes `host` the one Instance gives; null gives the plain one back.
    static void Install(SearchHost* host);

    SearchHost() = default;
    virtual ~SearchHost() = default;
    SearchHost(const SearchHost&) = delete;
    SearchHost& operator=(const SearchHost&) = delete;

    void SetContext(jContext* context) { context_ = context; }
    jContext* Context() const { return context_; }
    // 0 follows the device's ANSI code page.
    void SetCodePage(u32 codePage) { codePage_ = codePage; }

    // The user-interface code page: 1251 or 1252.
    u32 GetCodePage() const;
    // The first attached cell of the context, null without a document.
    jCtxChart* GetFirstCell() const;
    // The open map document, null without one.
    MapCatalog* GetMapCatalog() const;
    // The context's bookmarks, null without a context.
    BookmarkList* GetBookmarkList() const;
    // The context that holds the marks.
    jContext* GetAppContextAlias() const { return context_; }
    // Loads the cells of the open map documents that the search reads (the routing cell):
    // whether one is loaded.
    bool LoadDocumentCells() const;

    // The command menu's toggles: the receiver running, the perspective screen, the night
    // palette, the jams shown.
    virtual bool IsGpsOn() const { return false; }
    virtual bool IsPerspectiveScreen() const { return false; }
    virtual bool IsNightPaletteOn() const { return false; }
    virtual bool AreJamsShown() const { return false; }
    // Without a document false; else the middle of the view's projection bounds.
    virtual bool GetReferencePoint(ReferencePoint& point) const;
    virtual void RedrawMap(i32 flag);
    // The route's ends (radians; the course in degrees), where the context has a route.
    virtual void SetRouteStartPoint(f64 /*latitude*/, f64 /*longitude*/, f64 /*course*/) {}
    virtual void SetRouteFinishPoint(f64 /*latitude*/, f64 /*longitude*/) {}

protected:
    jContext* context_ = nullptr;

private:
    u32 codePage_ = 0;
};

// The host's functions as the menus call them (SearchHost::Instance's).
bool IsGpsOn();
bool IsPerspectiveScreen();
bool IsNightPaletteOn();
bool AreJamsShown();
BookmarkList* GetBookmarkList();
jCtxChart* GetFirstCell();
MapCatalog* GetMapCatalog();
bool LoadDocumentCells();
bool GetReferencePoint(ReferencePoint& point);
void RedrawMap(i32 flag);
void SetRouteStartPoint(f64 latitude, f64 longitude, f64 course);
void SetRouteFinishPoint(f64 latitude, f64 longitude);
// "Ambiguous results...  Highlight?" in the user's language.
std::u16string_view GetAmbiguousResultText();
// "Delete <%s>?" in the user's language: one string placeholder for the bookmark's name.
std::u16string_view GetDeleteConfirmText();

}  // namespace mv
