#include "platform/widgets/menus/command_bar.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/draw/gdi_draw.h"
#include "support/bitmap_surface.h"
#include "support/device_trace_lines.h"

namespace mv {
namespace {

using platform::CommandBar;
using platform::CommandBarAction;
using platform::Message;
using platform::MessageKind;
using platform::Point;
using platform::Rect;
using platform::Size;

using ActionKind = CommandBarAction::Kind;

constexpr std::array kBarMenu{
    platform::MenuPopup(u"&Menu"), platform::MenuCommand(u"Open", 1),
    platform::MenuPopup(u"View"),  platform::MenuCommand(u"Zoom In", 2),
    platform::MenuEnd(),           platform::MenuEnd(),
};

constexpr std::array kTools{
    platform::ToolbarSeparator(),
    platform::ToolbarButton(11, 0),
    platform::ToolbarButton(12, 1),
};

// Each image a square of its own colour.
void PaintTestImage(platform::HDC dc, i32 image, const Rect& square) {
    platform::FillRect(
        dc, square, image == 0 ? platform::RgbColour(255, 0, 0) : platform::RgbColour(0, 0, 255));
}

class CommandBarTest : public ::testing::Test {
protected:
    CommandBarTest()
        : bar_(Size{240, 320}, platform::LoadMenu(kBarMenu).value(),
               platform::ToolbarTemplate{16, kTools, PaintTestImage},
               platform::MenuMetricsForDpi(96)) {}

    CommandBarAction Send(MessageKind kind, Point at) {
        return bar_.Handle(Message{.kind = kind, .x = at.x, .y = at.y});
    }
    CommandBarAction Tap(Point at) {
        Send(MessageKind::kStylusDown, at);
        return Send(MessageKind::kStylusUp, at);
    }
    static Point Centre(const Rect& rect) {
        return Point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }

    CommandBar bar_;
};

TEST(CommandBarSizes, TheBarDoublesOnScreensLargerThan400Pixels) {
    const struct {
        Size screen;
        i32 height;
        i32 menuButton;
        i32 separator;
        i32 button;
    } cases[] = {
        {{240, 320}, 26, 48, 8, 24},  {{320, 240}, 26, 48, 8, 24},  {{400, 400}, 26, 48, 8, 24},
        {{240, 401}, 52, 96, 16, 40}, {{480, 640}, 52, 96, 16, 40}, {{640, 480}, 52, 96, 16, 40},
    };
    for (const auto& c : cases) {
        const platform::CommandBarSizes sizes = platform::CommandBarSizesForScreen(c.screen);
        const std::string screen = std::to_string(c.screen.cx) + "x" + std::to_string(c.screen.cy);
        EXPECT_EQ(sizes.height, c.height) << screen;
        EXPECT_EQ(sizes.menuButtonWidth, c.menuButton) << screen;
        EXPECT_EQ(sizes.separatorWidth, c.separator) << screen;
        EXPECT_EQ(sizes.buttonWidth, c.button) << screen;
    }
}

TEST_F(CommandBarTest, ATapOnAButtonSendsItsCommand) {
    const Rect second = bar_.ButtonRect(12).value();
    EXPECT_EQ(second.left, bar_.ButtonRect(11)->right);
    const CommandBarAction action = Tap(Centre(second));
    EXPECT_EQ(action.kind, ActionKind::kCommand);
    EXPECT_EQ(action.command, 12u);
    EXPECT_EQ(bar_.ButtonRect(99), std::nullopt);
}

TEST_F(CommandBarTest, AStylusLiftedAwayFromItsButtonSendsNothing) {
    const Point first = Centre(bar_.ButtonRect(11).value());
    const Point second = Centre(bar_.ButtonRect(12).value());
    const struct {
        Point down;
        Point up;
    } cases[] = {
        {first, second},
        {first, Point{200, 100}},
        // The separator's gap and the empty bar are no buttons.
        {Point{52, 307}, Point{52, 307}},
        {Point{230, 307}, Point{230, 307}},
    };
    for (const auto& c : cases) {
        Send(MessageKind::kStylusDown, c.down);
        Send(MessageKind::kStylusMove, c.up);
        EXPECT_EQ(Send(MessageKind::kStylusUp, c.up).kind, ActionKind::kNone)
            << c.down.x << "," << c.down.y << " -> " << c.up.x << "," << c.up.y;
    }
}

TEST_F(CommandBarTest, ATapOnTheMenuButtonOpensTheMenuAboveItAndAnotherClosesIt) {
    const Point menuButton = Centre(bar_.Geometry().menuButton);
    EXPECT_EQ(Send(MessageKind::kStylusDown, menuButton).kind, ActionKind::kMenuOpened);
    EXPECT_EQ(Send(MessageKind::kStylusUp, menuButton).kind, ActionKind::kNone);
    ASSERT_NE(bar_.OpenedMenu(), nullptr);
    EXPECT_EQ(&bar_.OpenedMenu()->LevelMenu(0), bar_.MenuBar().SubMenu(0));
    EXPECT_EQ(bar_.OpenedMenu()->LevelLayout(0).bounds.bottom, bar_.Bounds().top);
    EXPECT_EQ(Send(MessageKind::kStylusDown, menuButton).kind, ActionKind::kMenuClosed);
    EXPECT_EQ(Send(MessageKind::kStylusUp, menuButton).kind, ActionKind::kNone);
    EXPECT_EQ(bar_.OpenedMenu(), nullptr);
}

TEST_F(CommandBarTest, WhileTheMenuIsOpenInputIsTheMenus) {
    bar_.OpenMenu();
    // A tap on a tool button closes the menu and sends nothing.
    const Point button = Centre(bar_.ButtonRect(11).value());
    EXPECT_EQ(Send(MessageKind::kStylusDown, button).kind, ActionKind::kMenuClosed);
    EXPECT_EQ(Send(MessageKind::kStylusUp, button).kind, ActionKind::kNone);
    bar_.OpenMenu();
    bar_.Handle(Message{.kind = MessageKind::kKeyDown, .key = platform::key::kDown});
    const CommandBarAction chosen =
        bar_.Handle(Message{.kind = MessageKind::kKeyDown, .key = platform::key::kEnter});
    EXPECT_EQ(chosen.kind, ActionKind::kCommand);
    EXPECT_EQ(chosen.command, 1u);
    EXPECT_EQ(bar_.OpenedMenu(), nullptr);
}

TEST_F(CommandBarTest, TheMenuAsksItsStatesOfTheBarsQuery) {
    test::DeviceTraceLines trace;
    bar_.SetCommandStates([](u32 id) -> std::optional<platform::CommandState> {
        if (id == 2) return platform::CommandState{.checked = true};
        return std::nullopt;
    });
    bar_.OpenMenu();
    bar_.Handle(Message{.kind = MessageKind::kKeyDown, .key = platform::key::kUp});
    bar_.Handle(Message{.kind = MessageKind::kKeyDown, .key = platform::key::kRight});
    std::erase_if(trace.lines,
                  [](const std::string& line) { return line.starts_with("popup item "); });
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"popup bar 1~ >", "popup bar 2*"}));
}

TEST_F(CommandBarTest, CheckedButtonsAreTracedAndDrawnPressed) {
    test::DeviceTraceLines trace;
    EXPECT_TRUE(bar_.CheckButton(12, true));
    EXPECT_FALSE(bar_.CheckButton(13, true));
    EXPECT_TRUE(bar_.IsButtonChecked(12));
    EXPECT_FALSE(bar_.IsButtonChecked(11));
    test::BitmapSurface checked(240, 320);
    bar_.Paint(checked.dc());
    EXPECT_TRUE(bar_.CheckButton(12, false));
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"toolbar check 12 1", "toolbar check 12 0"}));
    test::BitmapSurface plain(240, 320);
    bar_.Paint(plain.dc());
    const Rect button = bar_.ButtonRect(12).value();
    EXPECT_NE(checked.At(button.left, button.top), plain.At(button.left, button.top));
    // The image moves down and right with the pressed face.
    const platform::ColourRef blue = plain.At(Centre(button).x, Centre(button).y);
    const i32 imageLeft = Centre(button).x - 8;
    const i32 imageTop = Centre(button).y - 8;
    EXPECT_EQ(plain.At(imageLeft, imageTop), blue);
    EXPECT_NE(checked.At(imageLeft, imageTop), blue);
    EXPECT_EQ(checked.At(imageLeft + 1, imageTop + 1), blue);
}

TEST_F(CommandBarTest, ThePaintStaysOnTheBarUntilTheMenuOpens) {
    const platform::ColourRef green = platform::RgbColour(0, 255, 0);
    test::BitmapSurface surface(240, 320, green);
    bar_.Paint(surface.dc());
    EXPECT_EQ(surface.At(120, bar_.Bounds().top - 1), green);
    EXPECT_NE(surface.At(120, bar_.Bounds().top), green);
    bar_.OpenMenu();
    bar_.Paint(surface.dc());
    EXPECT_NE(surface.At(1, bar_.Bounds().top - 2), green);
}

TEST_F(CommandBarTest, TheToolTipsAreKept) {
    bar_.SetToolTips({u"Zoom In", u"Zoom Out"});
    EXPECT_EQ(bar_.ToolTips(), (std::vector<std::u16string>{u"Zoom In", u"Zoom Out"}));
}

}  // namespace
}  // namespace mv
