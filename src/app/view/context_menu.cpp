#include "app/view/context_menu.h"

#include "app/resources/command_ids.h"
#include "app/resources/menus.h"

namespace mv {
namespace {

// The speeds that have an item: multiples of 10 up to 120 (100 and 120 have none).
constexpr i32 kFastestItemSpeed = 120;
constexpr i32 kSpeedStep = 10;

u32 InLanguage(bool russian, u32 english, u32 inRussian) {
    return russian ? inRussian : english;
}

}  // namespace

void BuildTrafficMenu(platform::Menu& target, u32 id, bool checked) {
    std::optional<platform::Menu> resource = LoadMenuResource(id);
    platform::Menu* items = resource ? resource->SubMenu(0) : nullptr;
    if (items == nullptr) return;
    target.InsertItem(0, platform::MenuItem{.kind = platform::MenuItemKind::kSeparator});
    for (std::size_t i = 0; i < items->Count(); ++i) {
        platform::MenuItem item = items->Item(i);
        if (item.kind == platform::MenuItemKind::kPopup) item.id = static_cast<u32>(-1);
        item.checked = item.checked || checked;
        target.InsertItem(i, std::move(item));
    }
}

platform::Menu BuildContextMenu(const ContextMenuState& state) {
    const bool ru = state.russian;
    std::optional<platform::Menu> resource =
        LoadMenuResource(InLanguage(ru, kPointMenuEnglish, kPointMenuRussian));
    platform::Menu* first = resource ? resource->SubMenu(0) : nullptr;
    if (first == nullptr) return {};
    platform::Menu menu = std::move(*first);
    if (state.fullScreen) {
        BuildTrafficMenu(menu, InLanguage(ru, kFullScreenMenuEnglish, kFullScreenMenuRussian),
                         true);
    }
    if (state.road) {
        if ((state.displayBits & kRoadEditSpeed) != 0) {
            if (state.splittable) {
                BuildTrafficMenu(menu, InLanguage(ru, kSplitMenuEnglish, kSplitMenuRussian), false);
            }
            BuildTrafficMenu(menu, InLanguage(ru, kSpeedMenuEnglish, kSpeedMenuRussian), false);
        }
        if ((state.displayBits & kRoadEditOneWay) != 0) {
            BuildTrafficMenu(menu, InLanguage(ru, kOneWayMenuEnglish, kOneWayMenuRussian), false);
        }
        if ((state.displayBits & kRoadEditNoTurn) != 0) {
            BuildTrafficMenu(menu, InLanguage(ru, kNoTurnMenuEnglish, kNoTurnMenuRussian), false);
        }
    }
    if (state.forward >= 0) {
        const i32 speed = state.forward != state.backward && state.tapDirection == -1
                              ? state.backward
                              : state.forward;
        if (speed >= 0 && speed % kSpeedStep == 0 && speed <= kFastestItemSpeed) {
            menu.CheckMenuItem(kCommandNoWay + static_cast<u32>(speed / kSpeedStep), true);
        }
    }
    if (state.gpsRunning) menu.EnableMenuItem(kCommandStartOfRoute, false);
    if (!state.pointKnown) {
        for (const u32 id : {kCommandSetCenter, kCommandStartOfRoute, kCommandFinishOfRoute,
                             kCommandAddBookmark}) {
            menu.EnableMenuItem(id, false);
        }
    }
    return menu;
}

}  // namespace mv
