#include "app/resources/toolbars.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/resources/command_ids.h"
#include "app/resources/menus.h"
#include "platform/widgets/menus/command_bar.h"

namespace mv {
namespace {

using platform::Point;
using platform::Rect;
using platform::Size;

Point Centre(const Rect& rect) {
    return Point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

TEST(ToolbarResources, ButtonsFollowTheMenuButtonLeftToRight) {
    const std::vector<u32> commands{kCommandZoomIn,   kCommandZoomOut,   kCommandStepBack,
                                    kCommandPosition, kCommandBookmarks, kCommandFind};
    const struct {
        Size screen;
        u32 toolbar;
        Point menuButton;
        std::vector<i32> buttonX;
        i32 buttonY;
    } cases[] = {
        {{240, 320}, kSmallToolbar, {24, 307}, {68, 92, 116, 140, 164, 188}, 307},
        {{480, 640}, kLargeToolbar, {48, 614}, {132, 172, 212, 268, 324, 364}, 614},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToolbarForScreen(c.screen), c.toolbar);
        const platform::CommandBar bar(c.screen, LoadMenuResource(kMainMenu).value(),
                                       LoadToolbarResource(c.toolbar).value(),
                                       platform::MenuMetricsForDpi(96));
        const Point menuButton = Centre(bar.Geometry().menuButton);
        EXPECT_EQ(menuButton.x, c.menuButton.x) << c.toolbar;
        EXPECT_EQ(menuButton.y, c.menuButton.y) << c.toolbar;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const std::optional<Rect> button = bar.ButtonRect(commands[i]);
            ASSERT_TRUE(button) << commands[i];
            EXPECT_EQ(Centre(*button).x, c.buttonX[i]) << c.toolbar << " " << commands[i];
            EXPECT_EQ(Centre(*button).y, c.buttonY) << c.toolbar << " " << commands[i];
        }
    }
    EXPECT_EQ(ToolbarForScreen(Size{400, 300}), kSmallToolbar);
    EXPECT_EQ(ToolbarForScreen(Size{640, 480}), kLargeToolbar);
    EXPECT_EQ(LoadToolbarResource(129), std::nullopt);
}

TEST(ToolbarResources, ImagesAreOfTheToolbarsSize) {
    EXPECT_EQ(LoadToolbarResource(kSmallToolbar)->imageSize, 16);
    EXPECT_EQ(LoadToolbarResource(kLargeToolbar)->imageSize, 32);
}

TEST(ToolbarResources, EveryCaptionHasItsTextInBothLanguages) {
    const std::vector<std::u16string_view> english{u"Zoom In",   u"Zoom Out",
                                                   u"Step Back", u"Show Position",
                                                   u"Bookmarks", u"Find && Highlight"};
    const std::vector<std::u16string_view> russian{u"Увеличить", u"Уменьшить",
                                                   u"Шаг назад", u"Показать местоположение",
                                                   u"Закладки",  u"Найти на карте"};
    for (std::size_t i = 0; i < kToolButtonCaptions.size(); ++i) {
        EXPECT_EQ(LoadResourceString(kToolButtonCaptions[i].english), english[i]);
        EXPECT_EQ(LoadResourceString(kToolButtonCaptions[i].russian), russian[i]);
    }
}

}  // namespace
}  // namespace mv
