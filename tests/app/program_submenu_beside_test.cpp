// A submenu opened from the command bar's menu by taps leaves the map in sight beside it: the
// band right of the menu, above and below the submenu, shows what it showed before the menu
// opened, on both screens and in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/edition_program_run.h"
#include "support/golden_image.h"
#include "support/layer_pixels.h"
#include "support/output_lines.h"
#include "support/tapped_menus.h"

namespace mv {
namespace {

// What lies under a menu's items, grown by its frame: no more than this many pixels on a side.
constexpr int kFrame = 4;

struct SubmenuRow {
    const char* what;
    const char* lang;
    const char* screen;
    // The Menu button: the bar's first 48 pixels along its bottom 26 rows.
    const char* menuButtonTap;
    const char* item;
};

// The rectangles of the menus that the trace `out` shows opening, in their order, each the
// places of its items grown by the frame.
std::vector<platform::Rect> OpenedMenus(const std::string& out) {
    std::vector<platform::Rect> menus;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("popup bar ")) {
            menus.push_back(platform::Rect{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)});
            continue;
        }
        if (menus.empty() || !line.starts_with("popup item ")) continue;
        std::istringstream words(line.substr(11));
        platform::Rect item;
        if (!(words >> item.left >> item.top >> item.right >> item.bottom)) continue;
        platform::Rect& menu = menus.back();
        menu.left = std::min(menu.left, item.left - kFrame);
        menu.top = std::min(menu.top, item.top - kFrame);
        menu.right = std::max(menu.right, item.right + kFrame);
        menu.bottom = std::max(menu.bottom, item.bottom + kFrame);
    }
    return menus;
}

bool Holds(const platform::Rect& rect, int x, int y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

TEST(ProgramSubmenuBeside, TheMapShowsBesideTheMenuWhereTheSubmenuDoesNotLie) {
    const SubmenuRow rows[] = {
        {"GPS, English", "C", "240x320", "tap 24 307\n", "GPS"},
        {"Route, Russian", "ru_RU.UTF-8", "240x320", "tap 24 307\n", "Маршрут"},
        {"Traffic, English, 480x640", "C", "480x640", "tap 24 627\n", "Traffic"},
    };
    for (const SubmenuRow& row : rows) {
        const test::ProgramHomeLinks home;
        const auto run = [&](const std::string& script) {
            return test::RunEditionTraced(home, false,
                                          std::string(row.lang) + " MARAVEL_SCREEN=" + row.screen,
                                          script, "'" + home.SampleMap().string() + "'");
        };
        test::MenuTaps menus(run, row.menuButtonTap);
        const std::optional<std::string> taps = menus.Taps({row.item});
        ASSERT_TRUE(taps) << row.what;
        const std::filesystem::path before = home.path() / "before.png";
        const std::filesystem::path after = home.path() / "after.png";
        const std::string out =
            run("shot " + before.string() + "\n" + *taps + "shot " + after.string() + "\n");
        const std::vector<platform::Rect> opened = OpenedMenus(out);
        ASSERT_EQ(opened.size(), 2u) << row.what << "\n" << out;
        const platform::Rect& menu = opened[0];
        const platform::Rect& submenu = opened[1];
        const test::RgbImage map = test::ReadPng(before);
        const test::RgbImage shown = test::ReadPng(after);
        ASSERT_GT(map.width, 0) << row.what;
        ASSERT_EQ(shown.width, map.width) << row.what;
        std::size_t hidden = 0;
        for (int y = menu.top; y < menu.bottom; ++y) {
            for (int x = menu.right; x < map.width; ++x) {
                if (!Holds(submenu, x, y) && test::RgbAt(shown, x, y) != test::RgbAt(map, x, y))
                    ++hidden;
            }
        }
        EXPECT_EQ(hidden, 0u) << row.what;
    }
}

}  // namespace
}  // namespace mv
