#include "app/view/map_popup_menu.h"

#include "app/resources/command_ids.h"
#include "app/resources/menus.h"
#include "app/shell/ui_code_page.h"

namespace mv {

platform::Menu MapPopupMenu(const MapMenuState& state) {
    std::optional<platform::Menu> menu =
        LoadMenuResource(UiCodePage() == kRussianCodePage ? kMapMenuRussian : kMapMenu);
    platform::Menu* first = menu ? menu->SubMenu(0) : nullptr;
    if (first == nullptr) return {};
    platform::Menu popup = std::move(*first);
    popup.EnableMenuItem(kCommandRouteOverview, state.routeEnd);
    popup.EnableMenuItem(kCommandRouteRemove, state.routeEnd);
    popup.EnableMenuItem(kCommandTrafficReset, state.trafficEdits);
    popup.EnableMenuItem(kCommandTrafficSave, state.trafficEdits);
    popup.CheckMenuItem(kCommandTrafficSpeed, (state.roadEditBits & 4) != 0);
    popup.CheckMenuItem(kCommandOneWay, (state.roadEditBits & 1) != 0);
    popup.CheckMenuItem(kCommandNoTurn, (state.roadEditBits & 2) != 0);
    popup.EnableMenuItem(kCommandOrientNorth, state.rotated);
    popup.EnableMenuItem(kCommandBookmarks, state.bookmarks);
    return popup;
}

}  // namespace mv
