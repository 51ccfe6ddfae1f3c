// The cursor worked by the device's keys alone: the action key shows a cross-hair, the arrows
// move it over the map, and the action key opens the context menu where it stands.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "support/file_contents.h"
#include "support/golden_image.h"

namespace mv {
namespace {

// 240 x 320 with the task bar above the view: the view's client pixel (x, y) is the screen's
// (x, y + 26), and the view is 268 pixels high.
constexpr int kViewTop = 26;
constexpr int kViewHeight = 268;

// The sample map open last at 1 : 5 000, every road edit shown, the view's centre on a road.
std::string OnARoad(const test::ProgramHomeLinks& home) {
    return "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\n"
           "StartLat=dword:82320199\nStartLon=dword:16598081\nStartScale=dword:5000\n"
           "ShowTraffic=dword:7\nRecentFile=string:" +
           home.SampleMap().string() + "\n";
}

test::ToolRun RunOnARoad(const test::ProgramHomeLinks& home, const std::string& script) {
    test::WriteFile(home.path() / "maravel.settings", OnARoad(home));
    test::WriteFile(home.path() / "script", script);
    return test::RunProgram(
        home, "MARAVEL_TRACE=1 MARAVEL_SCRIPT='" + (home.path() / "script").string() + "'", "2>&1");
}

std::string Shot(const test::ProgramHomeLinks& home, const std::string& name) {
    return "shot " + (home.path() / name).string() + "\n";
}

bool Differs(const test::RgbImage& a, const test::RgbImage& b, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * a.width + x) * 3;
    return a.rgb[at] != b.rgb[at] || a.rgb[at + 1] != b.rgb[at + 1] ||
           a.rgb[at + 2] != b.rgb[at + 2];
}

// The screen pixel where the cross-hair's lines meet, found from the columns and rows whose
// pixels `shot` shows inverted from `plain` over most of the view; none without them. Its pen,
// two pixels wide, covers the column left of the point and the row above it too.
std::optional<platform::Point> CrossHairAt(const test::RgbImage& plain,
                                           const test::RgbImage& shot) {
    if (plain.width != shot.width || plain.height != shot.height) return std::nullopt;
    std::optional<int> column;
    for (int x = 0; x < shot.width && !column; ++x) {
        int changed = 0;
        for (int y = kViewTop; y < kViewTop + kViewHeight; ++y)
            changed += Differs(plain, shot, x, y) ? 1 : 0;
        if (changed * 4 > kViewHeight * 3) column = x;
    }
    std::optional<int> row;
    for (int y = kViewTop; y < kViewTop + kViewHeight && !row; ++y) {
        int changed = 0;
        for (int x = 0; x < shot.width; ++x)
            changed += Differs(plain, shot, x, y) ? 1 : 0;
        if (changed * 4 > shot.width * 3) row = y;
    }
    if (!column || !row) return std::nullopt;
    return platform::Point{*column + 1, *row + 1};
}

// Three presses of Left, then Left held for three repeats: a press steps one pixel, a held key
// speeds up (1 + 2 + 3).
TEST(ProgramCursor, TheActionKeyShowsACrossHairThatTheArrowsMove) {
    const test::ProgramHomeLinks home;
    const test::ToolRun run = RunOnARoad(
        home, "wait 100\n" + Shot(home, "plain.png") + "key Action\n" + Shot(home, "cross.png") +
                  "key Left\nkey Left\nkey Left\n" + Shot(home, "pressed.png") +
                  "keydown Left\nkeydown Left\nkeydown Left\nkeyup Left\n" +
                  Shot(home, "held.png"));
    ASSERT_EQ(run.status, 0) << run.out;
    const test::RgbImage plain = test::ReadPng(home.path() / "plain.png");
    const std::optional<platform::Point> cross =
        CrossHairAt(plain, test::ReadPng(home.path() / "cross.png"));
    ASSERT_TRUE(cross) << "no cross-hair drawn";
    EXPECT_EQ(cross->x, 240 / 2) << "at the view's centre";
    EXPECT_EQ(cross->y, kViewTop + kViewHeight / 2);
    const std::optional<platform::Point> pressed =
        CrossHairAt(plain, test::ReadPng(home.path() / "pressed.png"));
    ASSERT_TRUE(pressed) << "the cross-hair went at the first press";
    EXPECT_EQ(pressed->x, cross->x - 3);
    EXPECT_EQ(pressed->y, cross->y);
    const std::optional<platform::Point> held =
        CrossHairAt(plain, test::ReadPng(home.path() / "held.png"));
    ASSERT_TRUE(held) << "the cross-hair went while the key was held";
    EXPECT_EQ(held->x, pressed->x - 6);
    EXPECT_EQ(test::LinesStartingWith(run.out, "cursor "), std::vector<std::string>{"cursor 1"})
        << run.out;
    EXPECT_EQ(test::LinesStartingWith(run.out, "view ").size(), 1u) << "the map stayed put\n"
                                                                    << run.out;
}

// The menu the keys open is the one a tap on the cross-hair's point opens, on the same road.
TEST(ProgramCursor, TheActionKeyOpensTheContextMenuWhereTheCrossHairStands) {
    const test::ProgramHomeLinks keys;
    const test::ToolRun byKeys = RunOnARoad(
        keys, "wait 100\n" + Shot(keys, "plain.png") +
                  "key Action\nkeydown Up\nkeydown Up\nkeydown Up\nkeydown Up\nkeyup Up\n" +
                  "key Left\nkey Left\n" + Shot(keys, "moved.png") + "pick none\nkey Action\n");
    ASSERT_EQ(byKeys.status, 0) << byKeys.out;
    const std::optional<platform::Point> cross = CrossHairAt(
        test::ReadPng(keys.path() / "plain.png"), test::ReadPng(keys.path() / "moved.png"));
    ASSERT_TRUE(cross) << "no cross-hair drawn";
    const std::vector<std::string> tapped = test::LinesStartingWith(byKeys.out, "tapped ");
    ASSERT_EQ(tapped.size(), 1u) << byKeys.out;
    EXPECT_EQ(tapped[0].find(" road 0"), std::string::npos) << "no road under the cross-hair";

    const test::ProgramHomeLinks stylus;
    const test::ToolRun byTap =
        RunOnARoad(stylus, "wait 100\npick none\ntap " + std::to_string(cross->x) + " " +
                               std::to_string(cross->y) + "\n");
    ASSERT_EQ(byTap.status, 0) << byTap.out;
    EXPECT_EQ(test::LinesStartingWith(byTap.out, "tapped "), tapped);
    EXPECT_EQ(test::LinesStartingWith(byTap.out, "popup track"),
              test::LinesStartingWith(byKeys.out, "popup track"));
    EXPECT_EQ(test::LinesStartingWith(byKeys.out, "cursor "),
              (std::vector<std::string>{"cursor 1", "cursor 0"}))
        << byKeys.out;
}

}  // namespace
}  // namespace mv
