#include "platform/widgets/menus/menu_path_player.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/scripts/input_script.h"
#include "support/manual_clock.h"

namespace mv {
namespace {

using platform::CommandBar;
using platform::MenuCommand;
using platform::MenuEnd;
using platform::MenuPathResult;
using platform::MenuPopup;
using platform::MenuSeparator;

constexpr std::array kPlayedMenu{
    MenuPopup(u"Menu"),  MenuCommand(u"&Open maps...", 1), MenuSeparator(),
    MenuPopup(u"&View"), MenuCommand(u"Zoom In", 2),       MenuCommand(u"Zoom Out", 3),
    MenuPopup(u"Scale"), MenuCommand(u"1 : 5 000", 4),     MenuEnd(),
    MenuEnd(),           MenuCommand(u"Выход", 5),         MenuEnd(),
};

constexpr std::array kNoTools{platform::ToolbarSeparator()};

// A bar on which Zoom Out has nobody to take it.
struct PlayedBar {
    PlayedBar() {
        bar.SetCommandStates([](u32 id) -> std::optional<platform::CommandState> {
            if (id == 3) return std::nullopt;
            return platform::CommandState{};
        });
    }
    CommandBar bar{platform::Size{240, 320}, platform::LoadMenu(kPlayedMenu).value(),
                   platform::ToolbarTemplate{16, kNoTools, nullptr},
                   platform::MenuMetricsForDpi(96)};
};

TEST(MenuPathPlayer, TapsAlongThePath) {
    const struct {
        std::vector<std::u16string> path;
        std::optional<std::u16string> missing;
        std::optional<u32> command;
        // How many menus stay open.
        std::size_t open;
    } cases[] = {
        {{u"Menu", u"Open maps..."}, std::nullopt, 1, 0},
        {{u"Menu", u"&Open maps..."}, std::nullopt, 1, 0},
        {{u"Menu", u"View", u"Zoom In"}, std::nullopt, 2, 0},
        {{u"Menu", u"View", u"Scale", u"1 : 5 000"}, std::nullopt, 4, 0},
        {{u"Menu", u"Выход"}, std::nullopt, 5, 0},
        {{u"Menu"}, std::nullopt, std::nullopt, 1},
        {{u"Menu", u"View"}, std::nullopt, std::nullopt, 2},
        {{u"Menu", u"View", u"Scale"}, std::nullopt, std::nullopt, 3},
        {{u"Menu", u"View", u"Zoom Out"}, u"Zoom Out", std::nullopt, 0},
        {{u"Menu", u"View", u"Zoom"}, u"Zoom", std::nullopt, 0},
        {{u"Menu", u"Zoom In"}, u"Zoom In", std::nullopt, 0},
        {{u"Menu", u"Open maps...", u"View"}, u"View", 1, 0},
        {{u"View"}, u"View", std::nullopt, 0},
        {{u"Open maps..."}, u"Open maps...", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        PlayedBar played;
        CommandBar& bar = played.bar;
        const MenuPathResult result = PlayMenuPath(bar, c.path);
        const std::string path = ::testing::PrintToString(c.path.size()) + " texts from " +
                                 ::testing::PrintToString(c.path.front().size());
        EXPECT_EQ(result.missing, c.missing) << path;
        EXPECT_EQ(result.command, c.command) << path;
        const platform::MenuTracker* open = bar.OpenedMenu();
        EXPECT_EQ(open != nullptr ? open->Depth() : 0u, c.open) << path;
    }
}

TEST(MenuPathPlayer, APathStartsAtTheBarWhateverWasLeftOpen) {
    PlayedBar played;
    CommandBar& bar = played.bar;
    const std::vector<std::u16string> scale{u"Menu", u"View", u"Scale"};
    const std::vector<std::u16string> zoomIn{u"Zoom In"};
    const std::vector<std::u16string> exit{u"Menu", u"Выход"};
    EXPECT_FALSE(PlayMenuPath(bar, scale).missing);
    EXPECT_EQ(PlayMenuPath(bar, zoomIn).missing, u"Zoom In");
    EXPECT_FALSE(PlayMenuPath(bar, scale).missing);
    EXPECT_EQ(PlayMenuPath(bar, exit).command, 5u);
}

// A headless display whose window keeps the commands posted to it.
struct MenuScriptWindow {
    MenuScriptWindow() : display(platform::MakeHeadlessBackend(), platform::Size{240, 320}) {
        display.MainWindow().SetHandler([this](platform::Window&, const platform::Message& m) {
            if (m.kind == platform::MessageKind::kPosted && m.id == platform::kWmCommand)
                commands.push_back(static_cast<u32>(m.wParam));
        });
    }
    platform::Display display;
    std::vector<u32> commands;
};

TEST(MenuScript, MenuLinesAreSplitAtSlashes) {
    std::string error;
    const auto steps = platform::ParseInputScript(
        "key Escape\nmenu View/Scale/1 : 5 000\n  menu  Open maps...  \nmenu Вид / Масштаб\n",
        error);
    ASSERT_TRUE(steps) << error;
    ASSERT_EQ(steps->size(), 4u);
    EXPECT_EQ((*steps)[0].key, platform::key::kEscape);
    EXPECT_EQ((*steps)[1].kind, platform::ScriptStep::Kind::kMenu);
    EXPECT_EQ((*steps)[1].menuPath, (std::vector<std::u16string>{u"View", u"Scale", u"1 : 5 000"}));
    EXPECT_EQ((*steps)[2].menuPath, (std::vector<std::u16string>{u"Open maps..."}));
    EXPECT_EQ((*steps)[3].menuPath, (std::vector<std::u16string>{u"Вид", u"Масштаб"}));
    EXPECT_EQ((*steps)[3].line, 4u);
    for (const std::string text : {"menu\n", "menu \n", "menu View/\n", "menu /View\n",
                                   "menu View//Zoom In\n", "menu / \n"}) {
        EXPECT_FALSE(platform::ParseInputScript(text, error)) << text;
        EXPECT_TRUE(error.starts_with("line 1:")) << error;
    }
}

TEST(MenuScript, ChosenCommandsReachTheWindowAndAMissingItemStopsTheScript) {
    test::ManualClock clock;
    MenuScriptWindow window;
    PlayedBar played;
    CommandBar& bar = played.bar;
    const platform::ScriptMenuPlayer player = [&](std::span<const std::u16string> path) {
        return PlayMenuPath(bar, path);
    };
    std::string error;
    const auto steps = platform::ParseInputScript(
        "menu Menu/View/Zoom In\nmenu Menu/Выход\n# the next one is greyed\n"
        "menu Menu/View/Zoom Out\nmenu Menu/Open maps...\n",
        error);
    ASSERT_TRUE(steps) << error;
    EXPECT_FALSE(platform::RunInputScript(window.display, clock, *steps, error, player));
    EXPECT_EQ(error, "line 4: no menu item \"Zoom Out\"");
    EXPECT_EQ(window.commands, (std::vector<u32>{2, 5}));
    EXPECT_EQ(bar.OpenedMenu(), nullptr);
}

TEST(MenuScript, WithoutACommandBarNoItemIsFound) {
    test::ManualClock clock;
    MenuScriptWindow window;
    std::string error;
    const auto steps = platform::ParseInputScript("command 7\nmenu Вид/Масштаб\n", error);
    ASSERT_TRUE(steps) << error;
    EXPECT_FALSE(platform::RunInputScript(window.display, clock, *steps, error));
    EXPECT_EQ(error, "line 2: no menu item \"Вид\"");
    EXPECT_EQ(window.commands, std::vector<u32>{7});
}

}  // namespace
}  // namespace mv
