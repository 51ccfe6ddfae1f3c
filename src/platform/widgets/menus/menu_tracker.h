#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/draw/device_context.h"
#include "platform/widgets/menus/menu.h"
#include "platform/widgets/menus/menu_command_states.h"
#include "platform/widgets/menus/menu_layout.h"
#include "platform/widgets/menus/menu_metrics.h"
#include "platform/window/window_message.h"

namespace mv::platform {

// Where an open menu came from, as its trace line names it ("bar", "track").
enum class MenuOrigin : u8 { kBar, kTrack };

enum class MenuTrackState : u8 { kOpen, kChosen, kDismissed };

// A menu open on the screen with the submenus opened from it, driven by the stylus and the keys
// until a command is chosen or the menus are dismissed. A menu taller than the screen is as
// high as the screen and scrolls: the stylus put down on its arrows scrolls it by an item, and
// the selection moved by the keys is scrolled into sight. The stylus selects the item under it;
// lifted there, it chooses the item or opens its submenu. Putting it down outside every open
// menu dismisses them all. Up and Down move the selection
// in the innermost menu, Right and Enter open the selected item's submenu, Left and Escape close
// the innermost menu (Escape closes the last one too), Enter chooses. Greyed items and
// separators are never chosen.
//
// The menus it holds must outlive it. As each menu opens, its items' states are asked of the
// query, and a trace line "popup bar|track ITEMS" goes to the device's trace; as a menu
// scrolls, "popup scrolled FIRST". Both are followed by the places of the items shown and of
// the arrows that can scroll.
class MenuTracker {
public:
    // `menu` opening upward from the bar's `button`.
    static MenuTracker DropDown(Menu& menu, const Rect& button, const Rect& screen,
                                const MenuMetrics& metrics, CommandStateQuery states);
    // `menu` at the screen point `at`, aligned by the kTrack flags.
    static MenuTracker TrackPopup(Menu& menu, Point at, u32 flags, const Rect& screen,
                                  const MenuMetrics& metrics, CommandStateQuery states);

    MenuTrackState State() const { return state_; }
    // The chosen command, once one is.
    std::optional<u32> Chosen() const { return chosen_; }

    // Stylus and key-down messages in screen pixels; others change nothing.
    MenuTrackState Handle(const Message& message);
    // Closes every menu without a choice.
    void Dismiss();

    // Draws the open menus, the innermost last, on a context whose (0, 0) lies at the screen
    // point `origin`.
    void Paint(HDC dc, Point origin = {}) const;
    // Draws the menu open at `level` alone, as Paint does.
    void PaintLevel(HDC dc, std::size_t level, Point origin = {}) const;

    // The open menus, the outermost first.
    std::size_t Depth() const { return levels_.size(); }
    const Menu& LevelMenu(std::size_t level) const { return *levels_.at(level).menu; }
    const MenuLayout& LevelLayout(std::size_t level) const { return levels_.at(level).layout; }
    std::optional<std::size_t> Selected(std::size_t level) const {
        return levels_.at(level).selected;
    }
    // Scrolls the menu open at `level` as little as shows its item `position`.
    void Reveal(std::size_t level, std::size_t position);

private:
    struct Level {
        Menu* menu = nullptr;
        MenuLayout layout;
        std::optional<std::size_t> selected;
    };

    MenuTracker(MenuOrigin origin, const Rect& screen, const MenuMetrics& metrics,
                CommandStateQuery states);
    // Asks the items' states and traces the menu before it is measured.
    void Prepare(Menu& menu) const;
    // The size of `menu` open: as MeasureMenu says, no higher than the screen.
    Size FittedSize(const Menu& menu) const;
    // Shows the menu at `level` from its item `first` on, closing the submenus opened from it.
    void Scroll(std::size_t level, std::size_t first);
    // A stylus message on a scrolled menu's arrow; false when it falls on none.
    bool OnScrollArrow(const Message& message);
    // Opens `menu`, measured at `size`, with its top left corner at `origin`.
    void Push(Menu& menu, Size size, Point origin);
    // Opens the submenu of the selected item of the innermost menu, selecting its first item
    // when `selectFirst`; false when that item opens none.
    bool OpenSelectedSubmenu(bool selectFirst);
    void CloseInnermost();
    void MoveSelection(i32 step);
    MenuTrackState Choose(std::size_t level, std::size_t position);
    MenuTrackState OnStylus(const Message& message);
    MenuTrackState OnKey(u32 code, u32 repeat);

    MenuOrigin origin_;
    Rect screen_;
    MenuMetrics metrics_;
    CommandStateQuery states_;
    std::vector<Level> levels_;
    MenuTrackState state_ = MenuTrackState::kOpen;
    std::optional<u32> chosen_;
};

// The items of a menu as its trace line lists them: an id, '*' after a checked one and '~'
// after a greyed one; '>' a popup, '-' a separator.
std::string MenuTraceItems(const Menu& menu);

}  // namespace mv::platform
