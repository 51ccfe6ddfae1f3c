#include "platform/widgets/menus/menu_tracker.h"

#include <algorithm>
#include <utility>

#include "platform/device/device_trace.h"
#include "platform/text/text.h"
#include "platform/widgets/menus/menu_painter.h"
#include "platform/widgets/menus/menu_placement.h"

namespace mv::platform {
namespace {

bool IsSelectableItem(const MenuItem& item) {
    return item.kind != MenuItemKind::kSeparator;
}

bool IsOpeningItem(const MenuItem& item) {
    return item.kind == MenuItemKind::kPopup && !item.grayed;
}

std::string PlaceText(const Rect& place) {
    return std::to_string(place.left) + ' ' + std::to_string(place.top) + ' ' +
           std::to_string(place.right) + ' ' + std::to_string(place.bottom);
}

// Where each item of `menu` shown at `layout` lies on the screen, and each arrow that scrolls
// it, so that a test taps them where a user sees them.
void TraceItemPlaces(const Menu& menu, const MenuLayout& layout) {
    for (std::size_t i = 0; i < menu.Count() && i < layout.items.size(); ++i) {
        const MenuItem& item = menu.Item(i);
        if (!IsSelectableItem(item) || !MenuItemShown(layout, i)) continue;
        DeviceTrace("popup item " + PlaceText(layout.items[i]) + ' ' +
                    QuotedUtf8(MenuTextWithoutMnemonics(item.text)));
    }
    if (MenuScrollsUp(layout)) DeviceTrace("popup scroll up " + PlaceText(layout.upArrow));
    if (MenuScrollsDown(layout)) DeviceTrace("popup scroll down " + PlaceText(layout.downArrow));
}

}  // namespace

std::string MenuTraceItems(const Menu& menu) {
    std::string items;
    for (std::size_t i = 0; i < menu.Count(); ++i) {
        const MenuItem& item = menu.Item(i);
        if (!items.empty()) items += ' ';
        switch (item.kind) {
            case MenuItemKind::kSeparator:
                items += '-';
                continue;
            case MenuItemKind::kPopup:
                items += '>';
                break;
            case MenuItemKind::kCommand:
                items += std::to_string(item.id);
                if (item.checked) items += '*';
                break;
        }
        if (item.grayed) items += '~';
    }
    return items;
}

MenuTracker::MenuTracker(MenuOrigin origin, const Rect& screen, const MenuMetrics& metrics,
                         CommandStateQuery states)
    : origin_(origin), screen_(screen), metrics_(metrics), states_(std::move(states)) {}

MenuTracker MenuTracker::DropDown(Menu& menu, const Rect& button, const Rect& screen,
                                  const MenuMetrics& metrics, CommandStateQuery states) {
    MenuTracker tracker(MenuOrigin::kBar, screen, metrics, std::move(states));
    tracker.Prepare(menu);
    const Size size = tracker.FittedSize(menu);
    tracker.Push(menu, size, PlaceDropDown(size, button, screen));
    return tracker;
}

MenuTracker MenuTracker::TrackPopup(Menu& menu, Point at, u32 flags, const Rect& screen,
                                    const MenuMetrics& metrics, CommandStateQuery states) {
    MenuTracker tracker(MenuOrigin::kTrack, screen, metrics, std::move(states));
    tracker.Prepare(menu);
    const Size size = tracker.FittedSize(menu);
    tracker.Push(menu, size, PlaceTrackedPopup(size, at, flags, screen));
    return tracker;
}

void MenuTracker::Prepare(Menu& menu) const {
    ApplyCommandStates(menu, states_);
    DeviceTrace(std::string("popup ") + (origin_ == MenuOrigin::kBar ? "bar " : "track ") +
                MenuTraceItems(menu));
}

Size MenuTracker::FittedSize(const Menu& menu) const {
    const Size size = MeasureMenu(menu, metrics_);
    return Size{size.cx, std::min(size.cy, screen_.bottom - screen_.top)};
}

void MenuTracker::Scroll(std::size_t level, std::size_t first) {
    Level& scrolled = levels_.at(level);
    const MenuLayout layout = LayOutMenu(*scrolled.menu, metrics_, scrolled.layout.bounds, first);
    if (layout.first == scrolled.layout.first) return;
    // What was opened from the menu's items no longer lies beside them.
    levels_.resize(level + 1);
    levels_.back().layout = layout;
    DeviceTrace("popup scrolled " + std::to_string(layout.first));
    TraceItemPlaces(*levels_.back().menu, layout);
}

void MenuTracker::Reveal(std::size_t level, std::size_t position) {
    const MenuLayout& layout = levels_.at(level).layout;
    if (position >= layout.items.size() || MenuItemShown(layout, position)) return;
    if (position < layout.first) return Scroll(level, position);
    // Down one item at a time, so that the item comes in at the bottom.
    std::size_t first = layout.first;
    while (first < position &&
           !MenuItemShown(LayOutMenu(*levels_[level].menu, metrics_, layout.bounds, first),
                          position)) {
        ++first;
    }
    Scroll(level, first);
}

void MenuTracker::Push(Menu& menu, Size size, Point origin) {
    const Rect bounds{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy};
    levels_.push_back(Level{&menu, LayOutMenu(menu, metrics_, bounds), std::nullopt});
    TraceItemPlaces(menu, levels_.back().layout);
}

bool MenuTracker::OpenSelectedSubmenu(bool selectFirst) {
    Level& parent = levels_.back();
    if (!parent.selected) return false;
    MenuItem& item = parent.menu->Item(*parent.selected);
    if (!IsOpeningItem(item)) return false;
    Menu& submenu = item.submenu;
    Prepare(submenu);
    const Size size = FittedSize(submenu);
    Push(submenu, size,
         PlaceSubmenu(size, parent.layout.bounds, parent.layout.items[*parent.selected], screen_));
    if (selectFirst) MoveSelection(1);
    return true;
}

void MenuTracker::CloseInnermost() {
    levels_.pop_back();
    if (levels_.empty()) state_ = MenuTrackState::kDismissed;
}

void MenuTracker::Dismiss() {
    levels_.clear();
    state_ = MenuTrackState::kDismissed;
}

void MenuTracker::MoveSelection(i32 step) {
    Level& level = levels_.back();
    const auto count = static_cast<i32>(level.menu->Count());
    if (count == 0) return;
    // From nothing selected, down comes to the first item and up to the last.
    i32 at = level.selected ? static_cast<i32>(*level.selected) : (step > 0 ? -1 : count);
    for (i32 tried = 0; tried < count; ++tried) {
        at = ((at + step) % count + count) % count;
        if (IsSelectableItem(level.menu->Item(static_cast<std::size_t>(at)))) {
            level.selected = static_cast<std::size_t>(at);
            Reveal(levels_.size() - 1, *level.selected);
            return;
        }
    }
}

MenuTrackState MenuTracker::Choose(std::size_t level, std::size_t position) {
    const MenuItem& item = levels_[level].menu->Item(position);
    if (item.kind != MenuItemKind::kCommand || item.grayed) return state_;
    chosen_ = item.id;
    levels_.clear();
    state_ = MenuTrackState::kChosen;
    return state_;
}

bool MenuTracker::OnScrollArrow(const Message& message) {
    const Point point{message.x, message.y};
    for (std::size_t i = levels_.size(); i-- > 0;) {
        const MenuLayout& layout = levels_[i].layout;
        const bool up = MenuPlaceHolds(layout.upArrow, point);
        if (!up && !MenuPlaceHolds(layout.downArrow, point)) continue;
        // The press scrolls by an item, so that a tap steps and the lift after it does nothing.
        if (message.kind != MessageKind::kStylusDown) return true;
        if (up ? !MenuScrollsUp(layout) : !MenuScrollsDown(layout)) return true;
        std::size_t first = up ? layout.first - 1 : layout.first + 1;
        // A separator at the top is stepped over with the item beside it.
        const Menu& menu = *levels_[i].menu;
        if (first > 0 && first + 1 < menu.Count() && !IsSelectableItem(menu.Item(first)))
            first = up ? first - 1 : first + 1;
        Scroll(i, first);
        return true;
    }
    return false;
}

MenuTrackState MenuTracker::OnStylus(const Message& message) {
    if (OnScrollArrow(message)) return state_;
    const Point point{message.x, message.y};
    std::optional<std::size_t> level;
    std::optional<std::size_t> position;
    for (std::size_t i = levels_.size(); i-- > 0;) {
        position = MenuItemAt(levels_[i].layout, point);
        if (position) {
            level = i;
            break;
        }
    }
    if (!level) {
        if (message.kind == MessageKind::kStylusDown) Dismiss();
        return state_;
    }
    // Pointing elsewhere in a menu closes what was opened from it.
    if (levels_[*level].selected != position) levels_.resize(*level + 1);
    const MenuItem& item = levels_[*level].menu->Item(*position);
    levels_[*level].selected = IsSelectableItem(item) ? position : std::nullopt;
    // Only the lift acts, so that it never lands on a submenu that the same tap opened.
    if (message.kind != MessageKind::kStylusUp) return state_;
    if (item.kind != MenuItemKind::kPopup) return Choose(*level, *position);
    if (levels_.size() == *level + 1) OpenSelectedSubmenu(false);
    return state_;
}

MenuTrackState MenuTracker::OnKey(u32 code, u32 repeat) {
    const i32 presses = static_cast<i32>(std::clamp<u32>(repeat, 1, 1000));
    switch (code) {
        case key::kUp:
        case key::kDown:
            for (i32 i = 0; i < presses; ++i)
                MoveSelection(code == key::kDown ? 1 : -1);
            break;
        case key::kRight:
            OpenSelectedSubmenu(true);
            break;
        case key::kLeft:
            if (levels_.size() > 1) CloseInnermost();
            break;
        case key::kEscape:
            CloseInnermost();
            break;
        case key::kEnter: {
            const Level& level = levels_.back();
            if (!level.selected || OpenSelectedSubmenu(true)) break;
            return Choose(levels_.size() - 1, *level.selected);
        }
        default:
            break;
    }
    return state_;
}

MenuTrackState MenuTracker::Handle(const Message& message) {
    if (state_ != MenuTrackState::kOpen) return state_;
    switch (message.kind) {
        case MessageKind::kStylusDown:
        case MessageKind::kStylusMove:
        case MessageKind::kStylusUp:
            return OnStylus(message);
        case MessageKind::kKeyDown:
            return OnKey(message.key, message.repeat);
        default:
            return state_;
    }
}

void MenuTracker::Paint(HDC dc, Point origin) const {
    for (std::size_t level = 0; level < levels_.size(); ++level)
        PaintLevel(dc, level, origin);
}

void MenuTracker::PaintLevel(HDC dc, std::size_t level, Point origin) const {
    const Level& shown = levels_.at(level);
    PaintMenu(dc, *shown.menu, ShiftedMenuLayout(shown.layout, origin), shown.selected, metrics_);
}

}  // namespace mv::platform
