#include "platform/widgets/menus/menu_tracker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/menus/menu_painter.h"
#include "platform/widgets/menus/menu_placement.h"
#include "support/bitmap_surface.h"
#include "support/device_trace_lines.h"

namespace mv {
namespace {

using platform::LoadMenu;
using platform::Menu;
using platform::MenuCommand;
using platform::MenuEnd;
using platform::MenuPopup;
using platform::MenuSeparator;
using platform::MenuTracker;
using platform::MenuTrackState;
using platform::Message;
using platform::MessageKind;
using platform::Point;
using platform::Rect;
using platform::Size;

constexpr Rect kScreen{0, 0, 240, 320};
constexpr Rect kMenuButton{0, 294, 48, 320};
// Wide enough for every submenu to open right of its item.
constexpr Rect kWideScreen{0, 0, 640, 320};

// Open, a separator, View (Zoom In, Zoom Out, Scale (1 : 5 000)), Quit (greyed).
constexpr std::array kTrackedMenu{
    MenuCommand(u"Open", 1),
    MenuSeparator(),
    MenuPopup(u"View"),
    MenuCommand(u"Zoom In", 2),
    MenuCommand(u"Zoom Out", 3),
    MenuPopup(u"Scale"),
    MenuCommand(u"1 : 5 000", 4),
    MenuEnd(),
    MenuEnd(),
    MenuCommand(u"Quit", 5),
};

std::optional<platform::CommandState> AllButQuit(u32 id) {
    if (id == 5) return std::nullopt;
    return platform::CommandState{};
}

class MenuTrackerTest : public ::testing::Test {
protected:
    MenuTrackerTest() : menu_(LoadMenu(kTrackedMenu).value()) {}

    MenuTracker Open() {
        return MenuTracker::DropDown(menu_, kMenuButton, kWideScreen, metrics_, AllButQuit);
    }
    static Point Centre(const Rect& rect) {
        return Point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
    static Point ItemCentre(const MenuTracker& tracker, std::size_t level, std::size_t item) {
        return Centre(tracker.LevelLayout(level).items.at(item));
    }
    static MenuTrackState Tap(MenuTracker& tracker, Point at) {
        tracker.Handle(Message{.kind = MessageKind::kStylusDown, .x = at.x, .y = at.y});
        return tracker.Handle(Message{.kind = MessageKind::kStylusUp, .x = at.x, .y = at.y});
    }
    static MenuTrackState Press(MenuTracker& tracker, u32 code) {
        return tracker.Handle(Message{.kind = MessageKind::kKeyDown, .key = code});
    }

    Menu menu_;
    platform::MenuMetrics metrics_ = platform::MenuMetricsForDpi(96);
};

TEST_F(MenuTrackerTest, ItemsAreAsHighAsTheFontAndTheResolutionMake) {
    const platform::MenuMetrics large = platform::MenuMetricsForDpi(192);
    EXPECT_GT(metrics_.itemHeight, -metrics_.font.height);
    EXPECT_GT(metrics_.separatorHeight, 0);
    EXPECT_LT(metrics_.separatorHeight, metrics_.itemHeight);
    EXPECT_EQ(large.font.height, 2 * metrics_.font.height);
    EXPECT_NEAR(large.itemHeight, 2 * metrics_.itemHeight, 2);
    const MenuTracker tracker = Open();
    const platform::MenuLayout& layout = tracker.LevelLayout(0);
    ASSERT_EQ(layout.items.size(), 4u);
    EXPECT_EQ(layout.items[0].bottom - layout.items[0].top, metrics_.itemHeight);
    EXPECT_EQ(layout.items[1].bottom - layout.items[1].top, metrics_.separatorHeight);
    EXPECT_EQ(layout.items[1].top, layout.items[0].bottom);
    EXPECT_EQ(layout.bounds.bottom - layout.bounds.top,
              3 * metrics_.itemHeight + metrics_.separatorHeight + 2 * metrics_.border);
}

TEST_F(MenuTrackerTest, TheBarsMenuOpensUpwardFromItsButton) {
    const MenuTracker tracker = Open();
    const Rect& bounds = tracker.LevelLayout(0).bounds;
    EXPECT_EQ(bounds.left, kMenuButton.left);
    EXPECT_EQ(bounds.bottom, kMenuButton.top);
}

TEST(MenuPlacement, TrackedPopupsAlignByTheirFlagsAndStayOnTheScreen) {
    using namespace platform;
    const Size size{100, 50};
    const struct {
        Point at;
        u32 flags;
        Point corner;
    } cases[] = {
        {{120, 160}, kTrackLeftAlign | kTrackTopAlign, {120, 160}},
        {{120, 160}, kTrackCenterAlign | kTrackVCenterAlign, {70, 135}},
        {{120, 160}, kTrackRightAlign | kTrackBottomAlign, {20, 110}},
        {{200, 300}, kTrackLeftAlign, {140, 270}},
        {{10, 10}, kTrackRightAlign | kTrackBottomAlign, {0, 0}},
        {{-50, -50}, kTrackLeftAlign, {0, 0}},
    };
    for (const auto& c : cases) {
        const Point corner = PlaceTrackedPopup(size, c.at, c.flags, kScreen);
        EXPECT_EQ(corner.x, c.corner.x) << c.at.x << "," << c.at.y << " flags " << c.flags;
        EXPECT_EQ(corner.y, c.corner.y) << c.at.x << "," << c.at.y << " flags " << c.flags;
    }
    // Larger than the screen: from its top left corner.
    const Point corner = PlaceTrackedPopup(Size{300, 400}, Point{50, 50}, 0, kScreen);
    EXPECT_EQ(corner.x, 0);
    EXPECT_EQ(corner.y, 0);
}

TEST(MenuPlacement, SubmenusOpenBesideTheirItem) {
    using namespace platform;
    const Rect item{1, 100, 79, 118};
    const Point right = PlaceSubmenu(Size{100, 60}, Rect{0, 50, 80, 200}, item, kScreen);
    EXPECT_EQ(right.x, 80);
    EXPECT_EQ(right.y, 100);
    const Point left = PlaceSubmenu(Size{100, 60}, Rect{100, 50, 180, 200}, item, kScreen);
    EXPECT_EQ(left.x, 0);
    const Point low = PlaceSubmenu(Size{100, 300}, Rect{0, 50, 80, 200}, item, kScreen);
    EXPECT_EQ(low.y, 20);
    // No room on either side: against the right edge, over the right of its menu.
    const Point over = PlaceSubmenu(Size{120, 60}, Rect{60, 50, 140, 200}, item, kScreen);
    EXPECT_EQ(over.x, 120);
}

TEST_F(MenuTrackerTest, TappingACommandChoosesIt) {
    MenuTracker tracker = Open();
    EXPECT_EQ(Tap(tracker, ItemCentre(tracker, 0, 0)), MenuTrackState::kChosen);
    EXPECT_EQ(tracker.Chosen(), 1u);
    EXPECT_EQ(tracker.Depth(), 0u);
    // Nothing moves it any more.
    EXPECT_EQ(Press(tracker, platform::key::kEscape), MenuTrackState::kChosen);
}

TEST_F(MenuTrackerTest, TappingGreyedItemsAndSeparatorsDoesNothing) {
    MenuTracker tracker = Open();
    EXPECT_EQ(Tap(tracker, ItemCentre(tracker, 0, 3)), MenuTrackState::kOpen);
    EXPECT_EQ(Tap(tracker, ItemCentre(tracker, 0, 1)), MenuTrackState::kOpen);
    EXPECT_EQ(tracker.Selected(0), std::nullopt);
    EXPECT_EQ(tracker.Chosen(), std::nullopt);
}

TEST_F(MenuTrackerTest, TappingOutsideClosesEveryMenu) {
    MenuTracker tracker = Open();
    Tap(tracker, ItemCentre(tracker, 0, 2));
    ASSERT_EQ(tracker.Depth(), 2u);
    EXPECT_EQ(Tap(tracker, Point{239, 310}), MenuTrackState::kDismissed);
    EXPECT_EQ(tracker.Depth(), 0u);
    EXPECT_EQ(tracker.Chosen(), std::nullopt);
}

TEST_F(MenuTrackerTest, TappingAPopupOpensItsSubmenuBesideIt) {
    MenuTracker tracker = Open();
    EXPECT_EQ(Tap(tracker, ItemCentre(tracker, 0, 2)), MenuTrackState::kOpen);
    ASSERT_EQ(tracker.Depth(), 2u);
    EXPECT_EQ(&tracker.LevelMenu(1), menu_.SubMenu(2));
    EXPECT_EQ(tracker.LevelLayout(1).bounds.left, tracker.LevelLayout(0).bounds.right);
    EXPECT_EQ(tracker.LevelLayout(1).bounds.top, tracker.LevelLayout(0).items[2].top);
    EXPECT_EQ(tracker.Selected(1), std::nullopt);
    // Deeper, then a command of the innermost menu.
    Tap(tracker, ItemCentre(tracker, 1, 2));
    ASSERT_EQ(tracker.Depth(), 3u);
    EXPECT_EQ(Tap(tracker, ItemCentre(tracker, 2, 0)), MenuTrackState::kChosen);
    EXPECT_EQ(tracker.Chosen(), 4u);
}

TEST_F(MenuTrackerTest, ASubmenuOpeningOverItsItemTakesNothingFromTheTapThatOpenedIt) {
    // So narrow that every menu lies at its left edge, each over the one it came from.
    MenuTracker tracker =
        MenuTracker::DropDown(menu_, kMenuButton, Rect{0, 0, 60, 294}, metrics_, AllButQuit);
    const Point view = ItemCentre(tracker, 0, 2);
    EXPECT_EQ(Tap(tracker, view), MenuTrackState::kOpen);
    ASSERT_EQ(tracker.Depth(), 2u);
    EXPECT_EQ(tracker.LevelLayout(1).bounds.left, 0);
    EXPECT_EQ(tracker.Selected(1), std::nullopt);
    // The next tap there is the submenu's.
    const std::optional<std::size_t> under = platform::MenuItemAt(tracker.LevelLayout(1), view);
    ASSERT_TRUE(under);
    const u32 command = tracker.LevelMenu(1).Item(*under).id;
    EXPECT_EQ(Tap(tracker, view), MenuTrackState::kChosen);
    EXPECT_EQ(tracker.Chosen(), command);
}

TEST_F(MenuTrackerTest, PointingAtAnotherItemClosesTheSubmenusOfTheFirst) {
    MenuTracker tracker = Open();
    Tap(tracker, ItemCentre(tracker, 0, 2));
    Tap(tracker, ItemCentre(tracker, 1, 2));
    ASSERT_EQ(tracker.Depth(), 3u);
    // The stylus back on View keeps what View opened; on Zoom In it closes Scale.
    const Point view = ItemCentre(tracker, 0, 2);
    tracker.Handle(Message{.kind = MessageKind::kStylusMove, .x = view.x, .y = view.y});
    EXPECT_EQ(tracker.Depth(), 3u);
    const Point zoomIn = ItemCentre(tracker, 1, 0);
    tracker.Handle(Message{.kind = MessageKind::kStylusMove, .x = zoomIn.x, .y = zoomIn.y});
    EXPECT_EQ(tracker.Depth(), 2u);
    EXPECT_EQ(tracker.Selected(1), 0u);
    const Point open = ItemCentre(tracker, 0, 0);
    tracker.Handle(Message{.kind = MessageKind::kStylusDown, .x = open.x, .y = open.y});
    EXPECT_EQ(tracker.Depth(), 1u);
    EXPECT_EQ(tracker.Selected(0), 0u);
}

TEST_F(MenuTrackerTest, ArrowsMoveOverSeparatorsAndWrap) {
    using namespace platform::key;
    const struct {
        std::vector<u32> keys;
        std::optional<std::size_t> selected;
    } cases[] = {
        {{}, std::nullopt},
        {{kDown}, 0},
        {{kDown, kDown}, 2},
        {{kDown, kDown, kDown, kDown}, 0},
        {{kUp}, 3},
        {{kUp, kUp, kUp}, 0},
        {{kLeft}, std::nullopt},
    };
    for (const auto& c : cases) {
        MenuTracker tracker = Open();
        for (const u32 code : c.keys)
            Press(tracker, code);
        EXPECT_EQ(tracker.Depth(), 1u) << ::testing::PrintToString(c.keys);
        EXPECT_EQ(tracker.Selected(0), c.selected) << ::testing::PrintToString(c.keys);
    }
}

TEST_F(MenuTrackerTest, KeysOpenAndCloseSubmenus) {
    using namespace platform::key;
    const struct {
        std::vector<u32> keys;
        MenuTrackState state;
        std::size_t depth;
        std::optional<u32> chosen;
    } cases[] = {
        {{kDown, kDown, kRight}, MenuTrackState::kOpen, 2, std::nullopt},
        {{kDown, kDown, kEnter}, MenuTrackState::kOpen, 2, std::nullopt},
        {{kDown, kDown, kRight, kLeft}, MenuTrackState::kOpen, 1, std::nullopt},
        {{kDown, kDown, kRight, kEscape}, MenuTrackState::kOpen, 1, std::nullopt},
        {{kDown, kDown, kRight, kEscape, kEscape}, MenuTrackState::kDismissed, 0, std::nullopt},
        {{kDown, kDown, kRight, kEnter}, MenuTrackState::kChosen, 0, 2},
        {{kDown, kDown, kRight, kDown, kEnter}, MenuTrackState::kChosen, 0, 3},
        {{kDown, kDown, kRight, kUp, kRight, kEnter}, MenuTrackState::kChosen, 0, 4},
        {{kDown, kEnter}, MenuTrackState::kChosen, 0, 1},
        // Right on a command and Enter on a greyed one do nothing.
        {{kDown, kRight}, MenuTrackState::kOpen, 1, std::nullopt},
        {{kUp, kEnter}, MenuTrackState::kOpen, 1, std::nullopt},
        {{kEnter}, MenuTrackState::kOpen, 1, std::nullopt},
        {{kEscape}, MenuTrackState::kDismissed, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        MenuTracker tracker = Open();
        for (const u32 code : c.keys)
            Press(tracker, code);
        const std::string keys = ::testing::PrintToString(c.keys);
        EXPECT_EQ(tracker.State(), c.state) << keys;
        EXPECT_EQ(tracker.Depth(), c.depth) << keys;
        EXPECT_EQ(tracker.Chosen(), c.chosen) << keys;
    }
}

TEST_F(MenuTrackerTest, AKeyHeldDownMovesOnceForEachPress) {
    MenuTracker tracker = Open();
    tracker.Handle(
        Message{.kind = MessageKind::kKeyDown, .key = platform::key::kDown, .repeat = 3});
    EXPECT_EQ(tracker.Selected(0), 3u);
}

// The lines of `trace` that start with `word`.
std::vector<std::string> TracedLines(const std::vector<std::string>& trace, std::string_view word) {
    std::vector<std::string> lines;
    std::ranges::copy_if(trace, std::back_inserter(lines),
                         [word](const std::string& line) { return line.starts_with(word); });
    return lines;
}

TEST_F(MenuTrackerTest, EachMenuIsAskedAndTracedAsItOpens) {
    test::DeviceTraceLines trace;
    menu_.SubMenu(2)->CheckMenuItem(3, true);
    MenuTracker tracker = Open();
    EXPECT_EQ(TracedLines(trace.lines, "popup bar"),
              std::vector<std::string>{"popup bar 1 - > 5~"});
    Tap(tracker, ItemCentre(tracker, 0, 2));
    ASSERT_EQ(TracedLines(trace.lines, "popup bar").size(), 2u);
    EXPECT_EQ(TracedLines(trace.lines, "popup bar")[1], "popup bar 2 3* >");
    // Tracked popups are named so; without a query the states stay as they are.
    menu_.EnableMenuItem(1, false);
    const MenuTracker tracked =
        MenuTracker::TrackPopup(menu_, Point{0, 0}, 0, kScreen, metrics_, nullptr);
    ASSERT_EQ(TracedLines(trace.lines, "popup track").size(), 1u);
    EXPECT_EQ(TracedLines(trace.lines, "popup track")[0], "popup track 1~ - > 5~");
}

// After each menu's line, where each of its items but the separators lies, with its text as
// the user reads it, so that a test taps it where it shows.
TEST_F(MenuTrackerTest, EachItemsPlaceIsTracedAfterItsMenu) {
    test::DeviceTraceLines trace;
    MenuTracker tracker = Open();
    Tap(tracker, ItemCentre(tracker, 0, 2));
    const auto place = [&tracker](std::size_t level, std::size_t item, const char* text) {
        const Rect& rect = tracker.LevelLayout(level).items.at(item);
        return "popup item " + std::to_string(rect.left) + " " + std::to_string(rect.top) + " " +
               std::to_string(rect.right) + " " + std::to_string(rect.bottom) + " \"" + text + "\"";
    };
    EXPECT_EQ(trace.lines, (std::vector<std::string>{
                               "popup bar 1 - > 5~", place(0, 0, "Open"), place(0, 2, "View"),
                               place(0, 3, "Quit"), "popup bar 2 3 >", place(1, 0, "Zoom In"),
                               place(1, 1, "Zoom Out"), place(1, 2, "Scale")}));
}

// Twelve commands, 1 to 12, on a screen with room for eight of them.
TEST_F(MenuTrackerTest, AMenuTallerThanTheScreenScrollsByItsArrowsAndTheKeys) {
    Menu tall;
    for (u32 id = 1; id <= 12; ++id)
        tall.AppendItem(
            platform::MenuItem{.text = u"Item " + std::u16string(1, u'a' + id), .id = id});
    const Rect screen{0, 0, 240, 10 * metrics_.itemHeight + 2 * metrics_.border};
    MenuTracker tracker =
        MenuTracker::TrackPopup(tall, Point{10, 100}, 0, screen, metrics_, AllButQuit);
    const auto layout = [&tracker]() -> const platform::MenuLayout& {
        return tracker.LevelLayout(0);
    };
    const auto shown = [&layout]() {
        std::vector<std::size_t> positions;
        for (std::size_t i = 0; i < layout().items.size(); ++i) {
            if (platform::MenuItemShown(layout(), i)) positions.push_back(i);
        }
        return positions;
    };
    EXPECT_EQ(layout().bounds.top, screen.top);
    EXPECT_EQ(layout().bounds.bottom, screen.bottom);
    EXPECT_EQ(shown(), (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(platform::MenuScrollsUp(layout()));
    // Each press on the lower arrow brings one more item in, down to the last.
    for (int i = 0; i < 6; ++i)
        Tap(tracker, Centre(layout().downArrow));
    EXPECT_EQ(shown(), (std::vector<std::size_t>{4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_FALSE(platform::MenuScrollsDown(layout()));
    EXPECT_EQ(tracker.State(), MenuTrackState::kOpen);
    Tap(tracker, Centre(layout().upArrow));
    EXPECT_EQ(shown().front(), 3u);
    // The keys bring the selection into sight.
    Press(tracker, platform::key::kUp);
    EXPECT_EQ(shown().back(), 11u);
    Press(tracker, platform::key::kDown);
    EXPECT_EQ(shown().front(), 0u);
    EXPECT_EQ(Tap(tracker, ItemCentre(tracker, 0, 0)), MenuTrackState::kChosen);
    EXPECT_EQ(tracker.Chosen(), 1u);
}

// Twelve commands on a screen with room for eight between the arrows: however far on it is
// asked to start, the last page is full, its last item at the bottom.
TEST_F(MenuTrackerTest, AScrolledMenusLastPageShowsAsManyItemsAsItHasRoomFor) {
    Menu tall;
    for (u32 id = 1; id <= 12; ++id)
        tall.AppendItem(platform::MenuItem{.text = u"Item", .id = id});
    const Rect bounds{0, 0, 100, 10 * metrics_.itemHeight + 2 * metrics_.border};
    for (const std::size_t first : {std::size_t{4}, std::size_t{5}, std::size_t{11}}) {
        const platform::MenuLayout layout = platform::LayOutMenu(tall, metrics_, bounds, first);
        EXPECT_EQ(layout.first, 4u) << first;
        EXPECT_EQ(layout.items.at(11).bottom, layout.downArrow.top) << first;
    }
}

TEST_F(MenuTrackerTest, TheSelectedItemIsHighlighted) {
    const platform::ColourRef green = platform::RgbColour(0, 255, 0);
    test::BitmapSurface surface(240, 320, green);
    const platform::BitmapChannels channels(surface.bitmap());
    const auto drawn = [&](platform::ColourRef colour) {
        return channels.ToColour(channels.ToPixel(colour));
    };
    MenuTracker tracker = Open();
    Press(tracker, platform::key::kDown);
    tracker.Paint(surface.dc());
    const Rect& bounds = tracker.LevelLayout(0).bounds;
    const Rect& open = tracker.LevelLayout(0).items[0];
    const Rect& quit = tracker.LevelLayout(0).items[3];
    EXPECT_EQ(surface.At(bounds.left, bounds.top), drawn(platform::kMenuText));
    EXPECT_EQ(surface.At(open.left, open.top), drawn(platform::kMenuHighlight));
    EXPECT_EQ(surface.At(quit.left, quit.top), drawn(platform::kMenuBackground));
    EXPECT_EQ(surface.At(bounds.left, bounds.top - 1), green);
}

}  // namespace
}  // namespace mv
