#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/resources/command_ids.h"
#include "app/resources/menus.h"
#include "app/resources/toolbars.h"
#include "platform/widgets/menus/command_bar.h"
#include "platform/widgets/menus/menu_path_player.h"
#include "platform/window/screen.h"
#include "support/golden_image.h"

namespace mv {
namespace {

// Plausible states of a map being looked at: a few greyed items and a few checked ones.
std::optional<platform::CommandState> LookingAtAMap(u32 command) {
    switch (command) {
        case kCommandStepBack:
        case kCommandHighlightOff:
        case kCommandOrientNorth:
            return platform::CommandState{.enabled = false};
        case kCommandScreenMap:
        case kCommandNightPalette:
            return platform::CommandState{.checked = true};
        case kCommandPerspective:
            return platform::CommandState{.checked = false};
        default:
            return platform::CommandState{};
    }
}

TEST(CommandBarGolden, TheBarAndTheOpenViewMenuLookAsTheyDid) {
    const struct {
        platform::Size screen;
        i32 dpi;
        u32 menu;
        std::u16string title;
        std::u16string view;
        std::string name;
    } cases[] = {
        {{240, 320}, 96, kMainMenu, u"Menu", u"View", "command_bar_240x320_en"},
        {{240, 320}, 96, kMainMenuRussian, u"Меню", u"Вид", "command_bar_240x320_ru"},
        {{480, 640}, 192, kMainMenu, u"Menu", u"View", "command_bar_480x640_en"},
        {{480, 640}, 192, kMainMenuRussian, u"Меню", u"Вид", "command_bar_480x640_ru"},
    };
    for (const auto& c : cases) {
        platform::Screen screen(c.screen);
        platform::CommandBar bar(c.screen, LoadMenuResource(c.menu).value(),
                                 LoadToolbarResource(ToolbarForScreen(c.screen)).value(),
                                 platform::MenuMetricsForDpi(c.dpi));
        bar.SetCommandStates(LookingAtAMap);
        // Following the vehicle.
        bar.CheckButton(kCommandPosition, true);
        bar.Paint(screen.GetDC().get());
        EXPECT_TRUE(test::MatchesGolden(screen.Pixels(), MARAVEL_GOLDEN_DIR, c.name));

        const std::vector<std::u16string> path{c.title, c.view};
        ASSERT_FALSE(platform::PlayMenuPath(bar, path).missing) << c.name;
        bar.Paint(screen.GetDC().get());
        EXPECT_TRUE(
            test::MatchesGolden(screen.Pixels(), MARAVEL_GOLDEN_DIR, c.name + "_view_menu"));
    }
}

}  // namespace
}  // namespace mv
