#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/map/context/marks.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/points.h"
#include "search/content_index.h"
#include "search/traced_menu.h"
#include "search/virt_keyboard.h"
#include "ui/menus/adm_base_dialog.h"
#include "ui/menus/advanced_menu_ex.h"
#include "ui/menus/menu_trace.h"

namespace mv {

struct ContentItem;

// What the bookmarks dialog asks of the shell beside the map context: the route's ends, a
// redraw and the delete question in the user's language. An unset part does nothing.
struct BookmarksDialogHost {
    // Latitude and longitude in radians, the course in degrees (kNoHeading: none).
    std::function<void(f64 latitude, f64 longitude, f64 course)> setRouteStart;
    std::function<void(f64 latitude, f64 longitude)> setRouteFinish;
    std::function<void(i32 flag)> redrawMap;
    // A format whose "%s" takes the bookmark's name.
    std::u16string deleteConfirmText = u"Delete <%s>?";
};

// What the bookmarks dialog ends with, beside IDOK and IDCANCEL.
inline constexpr i32 kBookmarksRoutedTo = 377;
inline constexpr i32 kBookmarksRoutedFrom = 378;

// The full-screen dialog in which the user routes to or from, shows, renames and deletes the
// bookmarks of the map context. In list mode the bookmarks are a paged menu over the action
// buttons; in search mode a keyboard narrows them and an action menu acts on the chosen one.
// Renames and deletions change the context at once; the caller writes the bookmarks file when
// the dialog says it changed them. User-interface thread only.
class CBMarksDlg : public CADMBaseDialog {
public:
    enum State : i32 { kNone = 0, kEditingName = 1, kChoosing = 2, kActions = 3 };

    CBMarksDlg(platform::Display& display, BookmarkNode* initial, bool searchMode, bool fastInput,
               BookmarksDialogHost host);
    ~CBMarksDlg() override;

    bool OnInitDialog() override;
    void OnDestroy() override;
    void ResizeMenu(i32 cx, i32 cy) override;
    StatusCode FireCurrentControl() override;
    void OnMenuTick(u32 timerId) override;
    void OnPaint() override;
    void OnLButtonDown(i32 x, i32 y) override;
    void OnLButtonUp(i32 x, i32 y) override;
    bool PreTranslateMessage(const platform::Message& message) override;

    State GetState() const { return state_; }
    bool IsChanged() const { return changed_; }
    bool GetBackFlag() const { return back_; }
    // The position of the bookmark last routed to, routed from or shown, in radians.
    const GeoPoint& GetResultPoint() const { return resultPoint_; }
    // The bookmark the actions work on, or null.
    BookmarkNode* GetSelectedBookmark();
    // The bookmarks as the list shows them.
    const std::vector<BookmarkNode*>& GetSortedBookmarks() const { return sorted_; }
    // The menu the stylus reaches now.
    AdvancedMenu& StylusMenu();
    AdvancedMenu& GetListMenu() { return listMenu_; }
    AdvancedMenu& GetFrameMenu() { return frameMenu_; }
    VirtKeyboard& GetNameKeyboard() { return nameKeyboard_; }
    VirtKeyboard& GetSearchKeyboard() { return searchKeyboard_; }
    AdvancedMenuEx& GetActionMenu() { return actionMenu_; }

    // The height of the action buttons' band under the list on a screen `height` pixels high.
    static i32 LowerBandHeight(i32 height);

private:
    // The "BookmarkID" of a generated item, `absent` without one.
    static i32 BookmarkIdOf(const MenuControl* control, i32 absent);
    void RebuildBookmarkList();
    StatusCode BuildBookmarksMenu();
    void RebuildBookmarkContent();
    static bool OnBookmarkEntry(std::u16string_view group, const ContentItem& item, void* dialog);
    void RefreshLists();
    void SetActiveMenu(AdvancedMenu& menu);
    // The list when it has items, else the action buttons; the keyboard in search mode.
    void ActivateRestingMenu();
    void LoadMenus();

    void OnBookmarkAction(std::u16string_view name);
    void RouteFromBookmark();
    void RouteToBookmark();
    void ShowBookmark();
    void StartEditName();
    void DeleteBookmark();
    void EndEditName(std::u16string_view fired);
    void SelectRenamedEntry(std::u16string_view name);

    void OnListPenUp(i32 x, i32 y);
    void OnActionPenUp(i32 x, i32 y);
    void TraceStep(std::size_t line);

    State state_ = kNone;
    TracedMenu<AdvancedMenu> listMenu_;
    TracedMenu<AdvancedMenu> frameMenu_;
    TracedMenu<VirtKeyboard> nameKeyboard_;
    platform::Rect keyboardRect_;
    platform::Rect listRect_;
    platform::Rect frameRect_;
    TracedMenu<VirtKeyboard> searchKeyboard_;
    ContentIndex bookmarkContent_;
    TracedMenu<AdvancedMenuEx> actionMenu_;
    bool ready_ = false;
    bool changed_ = false;
    bool fastInput_ = false;
    bool searchMode_ = false;
    bool back_ = false;
    std::vector<BookmarkNode*> sorted_;
    BookmarkNode* initial_ = nullptr;
    GeoPoint resultPoint_;
    i32 selectedId_ = -1;
    BookmarksDialogHost host_;
    std::optional<MenuStepScope> stepScope_;
};

}  // namespace mv
