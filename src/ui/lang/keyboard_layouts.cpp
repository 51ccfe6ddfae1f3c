#include <algorithm>
#include <array>

#include "platform/text/text_case.h"
#include "ui/lang/lang_manager.h"
#include "ui/lang/pack_contribution.h"

namespace mv {
namespace {

constexpr std::u16string_view kFallbackLayout = u"alpha-ru";

// The four alphabetic keyboards that the search, atlas, bookmarks and command dialogs need.
constexpr std::array<std::u16string_view, 4> kAlphabeticKeyboards = {
    u"alpha-ru", u"alpha-ru-cap", u"alpha-eng", u"alpha-eng-cap"};

bool LayoutIsNamed(const PropertyBag& properties, std::u16string_view name) {
    const XmlString* kbd = properties.Find(u"kbd");
    return platform::EqualIgnoringCase(kbd != nullptr ? std::u16string_view(*kbd) : u"", name);
}

std::optional<std::u16string> KbdOf(const KeyboardLayout& layout) {
    const XmlString* kbd = layout.properties.Find(u"kbd");
    if (kbd == nullptr) return std::nullopt;
    return std::u16string(*kbd);
}

}  // namespace

PropertyBag* LangManager::FindLayout(std::u16string_view name) {
    for (auto& [listName, layouts] : layoutLists_) {
        for (KeyboardLayout& layout : layouts) {
            if (LayoutIsNamed(layout.properties, name)) return &layout.properties;
        }
    }
    return nullptr;
}

bool LangManager::HasLayout(std::u16string_view name) {
    if (FindLayout(name) != nullptr) return true;
    if (pending_ == nullptr) return false;
    return std::ranges::any_of(pending_->layouts, [&](const PackContribution::Layout& entry) {
        return LayoutIsNamed(entry.layout.properties, name);
    });
}

std::optional<std::u16string> LangManager::NextLayout(std::u16string_view name) {
    return NeighbourLayout(name, true);
}

std::optional<std::u16string> LangManager::PrevLayout(std::u16string_view name) {
    return NeighbourLayout(name, false);
}

std::optional<std::u16string> LangManager::NeighbourLayout(std::u16string_view name, bool next) {
    std::optional<std::u16string> result{std::u16string(kFallbackLayout)};
    for (const auto& [listName, layouts] : layoutLists_) {
        const std::size_t count = layouts.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!LayoutIsNamed(layouts[i].properties, name)) continue;
            return KbdOf(layouts[next ? (i + 1) % count : (i + count - 1) % count]);
        }
        if (listName.empty() && count > 0) result = KbdOf(next ? layouts.front() : layouts.back());
    }
    return result;
}

bool LangManager::HasAllKeyboardLayouts() const {
    const auto menus = elementIndex_.find(std::u16string_view(u"menu"));
    if (menus == elementIndex_.end()) return false;
    return std::ranges::all_of(kAlphabeticKeyboards, [&](std::u16string_view keyboard) {
        return std::ranges::any_of(menus->second, [&](const auto& entry) {
            return platform::EqualIgnoringCase(entry.first, keyboard);
        });
    });
}

}  // namespace mv
