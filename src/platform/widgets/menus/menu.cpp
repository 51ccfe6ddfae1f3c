#include "platform/widgets/menus/menu.h"

#include <utility>

namespace mv::platform {

std::size_t Menu::Count() const {
    return items_.size();
}

MenuItem& Menu::Item(std::size_t position) {
    return items_.at(position);
}

const MenuItem& Menu::Item(std::size_t position) const {
    return items_.at(position);
}

Menu* Menu::SubMenu(std::size_t position) {
    if (position >= items_.size() || items_[position].kind != MenuItemKind::kPopup) return nullptr;
    return &items_[position].submenu;
}

void Menu::InsertItem(std::size_t position, MenuItem item) {
    const auto at = position < items_.size()
                        ? items_.begin() + static_cast<std::ptrdiff_t>(position)
                        : items_.end();
    items_.insert(at, std::move(item));
}

void Menu::AppendItem(MenuItem item) {
    items_.push_back(std::move(item));
}

MenuItem* Menu::FindCommand(u32 id) {
    for (MenuItem& item : items_) {
        if (item.kind == MenuItemKind::kCommand && item.id == id) return &item;
        if (item.kind != MenuItemKind::kPopup) continue;
        if (MenuItem* inner = item.submenu.FindCommand(id)) return inner;
    }
    return nullptr;
}

namespace {

// Every '&' left out, so that a text written with or without its marks finds its item, the
// item of "Find && Highlight" being found as "Find & Highlight" too.
std::u16string MenuTextWithoutAmpersands(std::u16string_view text) {
    std::u16string plain(text);
    std::erase(plain, u'&');
    return plain;
}

}  // namespace

std::optional<std::size_t> Menu::FindText(std::u16string_view text) const {
    const std::u16string wanted = MenuTextWithoutAmpersands(text);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].kind == MenuItemKind::kSeparator) continue;
        if (MenuTextWithoutAmpersands(items_[i].text) == wanted) return i;
    }
    return std::nullopt;
}

std::optional<bool> Menu::CheckMenuItem(u32 id, bool checked) {
    MenuItem* item = FindCommand(id);
    if (item == nullptr) return std::nullopt;
    return std::exchange(item->checked, checked);
}

std::optional<bool> Menu::EnableMenuItem(u32 id, bool enabled) {
    MenuItem* item = FindCommand(id);
    if (item == nullptr) return std::nullopt;
    return !std::exchange(item->grayed, !enabled);
}

std::u16string MenuTextWithoutMnemonics(std::u16string_view text) {
    std::u16string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            // A lone mark at the end marks nothing; a doubled one is the character itself.
            if (++i == text.size()) break;
        }
        plain += text[i];
    }
    return plain;
}

namespace {

// Reads the items of one menu from `at` up to its end line (or the lines' end for the top
// level), leaving `at` past it. False when an end line is missing or stray.
bool ReadMenuLines(std::span<const MenuTemplateLine> lines, std::size_t& at, bool topLevel,
                   Menu& menu) {
    using Kind = MenuTemplateLine::Kind;
    while (at < lines.size()) {
        const MenuTemplateLine& line = lines[at++];
        if (line.kind == Kind::kEnd) return !topLevel;
        MenuItem item;
        item.text = std::u16string(line.text);
        item.id = line.id;
        if (line.kind == Kind::kSeparator) item.kind = MenuItemKind::kSeparator;
        if (line.kind == Kind::kPopup) {
            item.kind = MenuItemKind::kPopup;
            if (!ReadMenuLines(lines, at, false, item.submenu)) return false;
        }
        menu.AppendItem(std::move(item));
    }
    return topLevel;
}

}  // namespace

std::optional<Menu> LoadMenu(std::span<const MenuTemplateLine> lines) {
    Menu menu;
    std::size_t at = 0;
    if (!ReadMenuLines(lines, at, true, menu)) return std::nullopt;
    return menu;
}

}  // namespace mv::platform
