#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/int_types.h"

namespace mv::platform {

struct MenuItem;

// A menu as the device keeps one: items in order, each a command, a separator or a popup that
// opens a submenu. Operations that name an item by command look through the submenus too, as
// the device's do.
class Menu {
public:
    std::size_t Count() const;
    MenuItem& Item(std::size_t position);
    const MenuItem& Item(std::size_t position) const;
    // The submenu of the popup at `position`; null for another item or a position past the end.
    Menu* SubMenu(std::size_t position);

    // Puts `item` before the one at `position`, or last when `position` is past the end.
    void InsertItem(std::size_t position, MenuItem item);
    void AppendItem(MenuItem item);

    // The first item with command `id`, here or in a submenu; null when there is none.
    MenuItem* FindCommand(u32 id);
    // The position in this menu of the first item whose text is `text`, both compared with every
    // '&' left out; none when there is none.
    std::optional<std::size_t> FindText(std::u16string_view text) const;

    // Check and grey the item of command `id`; each returns the state before, none when no
    // item has the command.
    std::optional<bool> CheckMenuItem(u32 id, bool checked);
    std::optional<bool> EnableMenuItem(u32 id, bool enabled);

private:
    std::vector<MenuItem> items_;
};

enum class MenuItemKind : u8 { kCommand, kSeparator, kPopup };

struct MenuItem {
    MenuItemKind kind = MenuItemKind::kCommand;
    // '&' marks the next character as the mnemonic; "&&" stands for one '&'.
    std::u16string text{};
    u32 id = 0;
    bool checked = false;
    bool grayed = false;
    // Items of a popup.
    Menu submenu{};
};

// The text as the user reads it: mnemonic marks left out, "&&" as '&'.
std::u16string MenuTextWithoutMnemonics(std::u16string_view text);

// One line of a menu resource. A popup's items follow it up to its end line.
struct MenuTemplateLine {
    enum class Kind : u8 { kCommand, kSeparator, kPopup, kEnd };
    Kind kind = Kind::kEnd;
    std::u16string_view text;
    u32 id = 0;
};

constexpr MenuTemplateLine MenuCommand(std::u16string_view text, u32 id) {
    return {MenuTemplateLine::Kind::kCommand, text, id};
}
constexpr MenuTemplateLine MenuSeparator() {
    return {MenuTemplateLine::Kind::kSeparator, {}, 0};
}
constexpr MenuTemplateLine MenuPopup(std::u16string_view text) {
    return {MenuTemplateLine::Kind::kPopup, text, 0};
}
constexpr MenuTemplateLine MenuEnd() {
    return {MenuTemplateLine::Kind::kEnd, {}, 0};
}

// The menu a resource describes; none when its popups and end lines do not pair up.
std::optional<Menu> LoadMenu(std::span<const MenuTemplateLine> lines);

}  // namespace mv::platform
