#include "platform/widgets/menus/command_bar_window.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/draw/bitmap_pixels.h"
#include "platform/window/shell_bar.h"

namespace mv {
namespace {

using platform::Message;
using platform::MessageKind;
using platform::Rect;

constexpr std::array kFrameMenu{
    platform::MenuPopup(u"Menu"), platform::MenuCommand(u"Open", 1),
    platform::MenuPopup(u"View"), platform::MenuCommand(u"Zoom In", 2),
    platform::MenuEnd(),          platform::MenuEnd(),
};

constexpr std::array kFrameTools{
    platform::ToolbarSeparator(),
    platform::ToolbarButton(11, 0),
    platform::ToolbarButton(12, 1),
};

// A frame over the work area with the bar along its bottom; what reaches the frame is kept.
struct FramedBar {
    FramedBar() : display(platform::MakeHeadlessBackend(), platform::Size{240, 320}) {
        const Rect work = platform::WorkArea(display);
        display.MainWindow().SetWindowPos(work.left, work.top, work.right - work.left,
                                          work.bottom - work.top, platform::kSwpNoZOrder);
        display.MainWindow().SetHandler([this](platform::Window&, const Message& m) {
            if (m.kind == MessageKind::kPosted && m.id == platform::kWmCommand)
                commands.push_back(static_cast<u32>(m.wParam));
            if (m.kind == MessageKind::kStylusDown) framesTaps.push_back({m.x, m.y});
            if (m.kind == MessageKind::kKeyDown) framesKeys.push_back(m.key);
        });
        bar.emplace(
            display.MainWindow(), platform::Size{240, 320}, platform::LoadMenu(kFrameMenu).value(),
            platform::ToolbarTemplate{16, kFrameTools, nullptr}, platform::MenuMetricsForDpi(96));
        bar->Bar().SetCommandStates([](u32) { return std::optional(platform::CommandState{}); });
        display.PumpMessages();
    }
    void Tap(platform::Point at) {
        display.InjectInput(Message{.kind = MessageKind::kStylusDown, .x = at.x, .y = at.y});
        display.InjectInput(Message{.kind = MessageKind::kStylusUp, .x = at.x, .y = at.y});
        display.PumpMessages();
    }
    void Key(u32 code) {
        display.InjectInput(Message{.kind = MessageKind::kKeyDown, .key = code});
        display.PumpMessages();
    }
    static platform::Point Middle(const Rect& r) {
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    platform::Point ItemOnScreen(std::size_t level, std::size_t item) {
        return Middle(bar->Bar().OpenedMenu()->LevelLayout(level).items.at(item));
    }
    std::size_t OpenMenus() {
        const platform::MenuTracker* open = bar->Bar().OpenedMenu();
        return open != nullptr ? open->Depth() : 0;
    }

    platform::Display display;
    std::optional<platform::CommandBarWindow> bar;
    std::vector<u32> commands;
    std::vector<platform::Point> framesTaps;
    std::vector<u32> framesKeys;
};

TEST(CommandBarWindow, LiesAlongTheBottomOfTheScreenInsideItsFrame) {
    FramedBar f;
    const Rect onScreen = f.bar->BarWindow().ScreenRect();
    EXPECT_EQ(onScreen.top, 294);
    EXPECT_EQ(onScreen.bottom, 320);
    EXPECT_EQ(f.bar->BarWindow().Parent(), &f.display.MainWindow());
    EXPECT_EQ(f.bar->BarHeight(), 26);
}

TEST(CommandBarWindow, AToolButtonTapPostsItsCommand) {
    FramedBar f;
    f.Tap(FramedBar::Middle(f.bar->Bar().ButtonRect(12).value()));
    f.display.PumpMessages();
    EXPECT_EQ(f.commands, std::vector<u32>{12});
    EXPECT_TRUE(f.framesTaps.empty());
}

TEST(CommandBarWindow, TheOpenMenuTakesEveryTapAndTheKeysUntilItCloses) {
    FramedBar f;
    const platform::Point menuButton = FramedBar::Middle(f.bar->Bar().Geometry().menuButton);
    f.Tap(menuButton);
    ASSERT_EQ(f.OpenMenus(), 1u);
    // A tap on the map beside the menus closes them and never reaches the map.
    f.Tap({200, 60});
    EXPECT_EQ(f.OpenMenus(), 0u);
    EXPECT_TRUE(f.framesTaps.empty());
    f.Tap({200, 60});
    EXPECT_EQ(f.framesTaps.size(), 1u) << "closed, the menus let the map have the stylus again";

    f.Tap(menuButton);
    f.Tap(f.ItemOnScreen(0, 1));
    ASSERT_EQ(f.OpenMenus(), 2u);
    f.Key(platform::key::kEscape);
    EXPECT_EQ(f.OpenMenus(), 1u);
    f.Key(platform::key::kEscape);
    EXPECT_EQ(f.OpenMenus(), 0u);
    EXPECT_TRUE(f.framesKeys.empty());
    f.Key(platform::key::kEscape);
    EXPECT_EQ(f.framesKeys, std::vector<u32>{platform::key::kEscape});

    f.Tap(menuButton);
    f.Tap(f.ItemOnScreen(0, 1));
    f.Tap(f.ItemOnScreen(1, 0));
    f.display.PumpMessages();
    EXPECT_EQ(f.OpenMenus(), 0u);
    EXPECT_EQ(f.commands, std::vector<u32>{2});
}

TEST(CommandBarWindow, TheMenusShowAboveTheMapWithTheBarBeneathThem) {
    FramedBar f;
    const std::vector<std::u16string> view{u"Menu", u"View"};
    EXPECT_FALSE(f.bar->PlayMenuPath(view).missing);
    f.display.PumpMessages();
    const platform::MenuTracker& open = *f.bar->Bar().OpenedMenu();
    // The drawn screen shows the menus where they lie, over the frame's black.
    const platform::Bitmap16& screen = f.display.GetScreen().Pixels();
    const Rect inner = open.LevelLayout(1).items.front();
    const platform::Point text = FramedBar::Middle(inner);
    bool drawn = false;
    for (i32 x = inner.left; x < inner.right; ++x)
        drawn |= screen.pixels[static_cast<std::size_t>(text.y) * screen.width + x] != 0;
    EXPECT_TRUE(drawn);
    EXPECT_EQ(screen.pixels[5 * screen.width + 5],
              platform::BitmapChannels(screen).ToPixel(platform::RgbColour(16, 32, 64)))
        << "the task bar stays on top of the screen";
    for (std::size_t level = 0; level < open.Depth(); ++level)
        EXPECT_LE(open.LevelLayout(level).bounds.bottom, 294) << "the menus keep above the bar";
    f.bar->CloseMenu();
    EXPECT_EQ(f.OpenMenus(), 0u);
}

}  // namespace
}  // namespace mv
