#include "platform/widgets/menus/menu.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/widgets/menus/menu_command_states.h"

namespace mv {
namespace {

using platform::LoadMenu;
using platform::Menu;
using platform::MenuCommand;
using platform::MenuEnd;
using platform::MenuItem;
using platform::MenuItemKind;
using platform::MenuPopup;
using platform::MenuSeparator;

constexpr std::array kFileMenu{
    MenuCommand(u"&Open", 1),
    MenuSeparator(),
    MenuPopup(u"&View"),
    MenuCommand(u"Zoom &In", 2),
    MenuCommand(u"Zoom &Out", 3),
    MenuEnd(),
    MenuCommand(u"Save && Quit", 4),
};

Menu FileMenu() {
    std::optional<Menu> menu = LoadMenu(kFileMenu);
    EXPECT_TRUE(menu.has_value());
    return menu.value_or(Menu{});
}

TEST(MenuText, MnemonicMarksAreLeftOut) {
    const struct {
        std::u16string_view text;
        std::u16string_view plain;
    } cases[] = {
        {u"&Open", u"Open"},           {u"Zoom &In", u"Zoom In"}, {u"Save && Quit", u"Save & Quit"},
        {u"&&&Both", u"&Both"},        {u"Ends&", u"Ends"},       {u"", u""},
        {u"Без &меток", u"Без меток"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::MenuTextWithoutMnemonics(c.text), c.plain);
}

TEST(MenuResource, PopupsHoldTheLinesUpToTheirEnd) {
    Menu menu = FileMenu();
    ASSERT_EQ(menu.Count(), 4u);
    EXPECT_EQ(menu.Item(0).id, 1u);
    EXPECT_EQ(menu.Item(1).kind, MenuItemKind::kSeparator);
    EXPECT_EQ(menu.Item(2).kind, MenuItemKind::kPopup);
    EXPECT_EQ(menu.Item(3).id, 4u);
    ASSERT_NE(menu.SubMenu(2), nullptr);
    EXPECT_EQ(menu.SubMenu(2)->Count(), 2u);
    EXPECT_EQ(menu.SubMenu(0), nullptr);
    EXPECT_EQ(menu.SubMenu(9), nullptr);
}

TEST(MenuResource, UnpairedEndsAreRefused) {
    const std::array missingEnd{MenuPopup(u"A"), MenuCommand(u"B", 1)};
    const std::array strayEnd{MenuCommand(u"B", 1), MenuEnd()};
    EXPECT_FALSE(LoadMenu(missingEnd).has_value());
    EXPECT_FALSE(LoadMenu(strayEnd).has_value());
    EXPECT_TRUE(LoadMenu(std::span<const platform::MenuTemplateLine>{}).has_value());
}

TEST(MenuOperations, CommandsAreFoundInSubmenusToo) {
    Menu menu = FileMenu();
    ASSERT_NE(menu.FindCommand(3), nullptr);
    EXPECT_EQ(menu.FindCommand(3)->text, u"Zoom &Out");
    EXPECT_EQ(menu.FindCommand(99), nullptr);
    // A popup or a separator has no command, whatever its id field holds.
    EXPECT_EQ(menu.FindCommand(0), nullptr);
}

TEST(MenuOperations, TextsAreFoundInOneMenuWithoutTheirMarks) {
    Menu menu = FileMenu();
    EXPECT_EQ(menu.FindText(u"View"), 2u);
    EXPECT_EQ(menu.FindText(u"&View"), 2u);
    EXPECT_EQ(menu.FindText(u"Save & Quit"), 3u);
    EXPECT_EQ(menu.FindText(u"Zoom In"), std::nullopt);
    EXPECT_EQ(menu.FindText(u""), std::nullopt);
}

TEST(MenuOperations, CheckAndEnableGiveTheStateBefore) {
    Menu menu = FileMenu();
    EXPECT_EQ(menu.CheckMenuItem(2, true), false);
    EXPECT_EQ(menu.CheckMenuItem(2, true), true);
    EXPECT_TRUE(menu.FindCommand(2)->checked);
    EXPECT_EQ(menu.EnableMenuItem(3, false), true);
    EXPECT_TRUE(menu.FindCommand(3)->grayed);
    EXPECT_EQ(menu.EnableMenuItem(3, true), false);
    EXPECT_FALSE(menu.FindCommand(3)->grayed);
    EXPECT_EQ(menu.CheckMenuItem(99, true), std::nullopt);
    EXPECT_EQ(menu.EnableMenuItem(99, true), std::nullopt);
}

TEST(MenuOperations, InsertedItemsGoBeforeTheirPosition) {
    Menu menu = FileMenu();
    menu.InsertItem(0, MenuItem{.text = u"First", .id = 10});
    menu.InsertItem(2, MenuItem{.kind = MenuItemKind::kSeparator});
    menu.InsertItem(100, MenuItem{.text = u"Last", .id = 11});
    ASSERT_EQ(menu.Count(), 7u);
    EXPECT_EQ(menu.Item(0).id, 10u);
    EXPECT_EQ(menu.Item(1).id, 1u);
    EXPECT_EQ(menu.Item(2).kind, MenuItemKind::kSeparator);
    EXPECT_EQ(menu.Item(6).id, 11u);
}

TEST(MenuCommandStates, ItemsNobodyTakesAreGreyed) {
    Menu menu = FileMenu();
    Menu& view = *menu.SubMenu(2);
    view.CheckMenuItem(3, true);
    const auto query = [](u32 id) -> std::optional<platform::CommandState> {
        switch (id) {
            case 2:
                return platform::CommandState{.enabled = true, .checked = true};
            case 3:
                return platform::CommandState{.enabled = false};
            default:
                return std::nullopt;
        }
    };
    platform::ApplyCommandStates(view, query);
    EXPECT_TRUE(view.Item(0).checked);
    EXPECT_FALSE(view.Item(0).grayed);
    // A state that says nothing of the check leaves it.
    EXPECT_TRUE(view.Item(1).checked);
    EXPECT_TRUE(view.Item(1).grayed);
    // The submenu is asked by itself: the outer menu's items are as they were.
    EXPECT_FALSE(menu.Item(0).grayed);
    platform::ApplyCommandStates(menu, query);
    EXPECT_TRUE(menu.Item(0).grayed);
    EXPECT_TRUE(menu.Item(3).grayed);
    EXPECT_FALSE(menu.Item(2).grayed);
}

TEST(MenuCommandStates, WithoutAQueryItemsKeepTheirStates) {
    Menu menu = FileMenu();
    menu.EnableMenuItem(4, false);
    platform::ApplyCommandStates(menu, nullptr);
    EXPECT_FALSE(menu.Item(0).grayed);
    EXPECT_TRUE(menu.Item(3).grayed);
}

}  // namespace
}  // namespace mv
