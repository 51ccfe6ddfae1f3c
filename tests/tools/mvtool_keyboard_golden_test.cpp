// The on-screen keyboard as mvtool menu paints it over the sample map's streets, compared with
// golden screens at both sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/files/program_folder.h"
#include "support/file_contents.h"
#include "support/golden_image.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace mv {
namespace {

// Where the keys, the bar and the list of a keyboard of three extra buttons and a bar of four
// visible buttons lie on a screen, as its Load places them.
struct KeyboardScreen {
    int width;
    int height;
    const char* dpi;

    int RowHeight() const { return std::max(30, height / 10); }
    int BarHeight() const {
        return std::max(35, static_cast<int>(std::lround(std::max(width, height) * 0.1)));
    }
    // The centre of key `index` of a grid of four columns and three rows.
    std::string Tap(int index, int times = 1) const {
        const double extra = (height - 5) * 2.0 / 15.0;
        const int top = static_cast<int>(std::lround(3 * (extra + 1)));
        const int cellWidth = width / 4;
        const int cellHeight = (height - BarHeight() - top) / 3;
        return TapAt(index % 4 * cellWidth + cellWidth / 2,
                     top + index / 4 * cellHeight + cellHeight / 2, times);
    }
    // The centre of the bar's visible button `index`.
    std::string TapBar(int index) const {
        return TapAt(width / 4 * index + width / 8, height - BarHeight() / 2, 1);
    }
    // The check box of the list's row `row`, T9 off.
    std::string TapTick(int row) const {
        return TapAt(15, RowHeight() - 1 + RowHeight() * row + RowHeight() / 2, 1);
    }
    static std::string TapAt(int x, int y, int times) {
        std::string lines;
        for (int i = 0; i < times; ++i)
            lines += "down " + std::to_string(x) + " " + std::to_string(y) + "\nup " +
                     std::to_string(x) + " " + std::to_string(y) + "\n";
        return lines;
    }
    std::string Size() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// Key 4 is the L, 1 the A and 5 the N: four, two and three taps; then the commit.
std::string TypeLan(const KeyboardScreen& screen) {
    return screen.Tap(4, 4) + screen.Tap(1, 2) + screen.Tap(5, 3) + "wait 1000\n";
}

TEST(MvtoolKeyboardGolden, KeyboardsLookAsBeforeOverTheSampleMapsStreets) {
    const std::string map = (platform::ProgramFolder() / "liechtenstein.qmf").string();
    const struct {
        const char* name;
        std::vector<std::string> options;
        std::string (*script)(const KeyboardScreen&);
    } cases[] = {
        {"alpha_eng_cap_lan",
         {"alpha-eng-cap", "--codepage", "1252", "--content", map},
         [](const KeyboardScreen& s) { return TypeLan(s); }},
        {"alpha_ru_lan",
         {"alpha-eng", "--codepage", "1251", "--content", map},
         [](const KeyboardScreen& s) { return TypeLan(s) + s.TapBar(1); }},
        {"numeric",
         {"numeric", "--codepage", "1252", "--flags", "16", "--content", map},
         [](const KeyboardScreen&) { return std::string(); }},
        {"name_symbols",
         {"alpha-eng-cap", "--codepage", "1252", "--flags", "4", "--set", "fullkeyboard"},
         [](const KeyboardScreen& s) { return s.Tap(1); }},
        {"ticked_list",
         {"alpha-eng-cap", "--codepage", "1252", "--flags", "17", "--content", map, "--ticks"},
         [](const KeyboardScreen& s) { return s.TapTick(1) + s.TapTick(3); }},
    };
    for (const KeyboardScreen screen :
         {KeyboardScreen{240, 320, "96"}, KeyboardScreen{480, 640, "192"}}) {
        const test::ScopedEnv dpi("MARAVEL_DPI", screen.dpi);
        for (const auto& c : cases) {
            const std::string name = std::string("keyboard_") + c.name + "_" + screen.Size();
            SCOPED_TRACE(name);
            const test::TempDir folder;
            const auto script = folder.path() / "script.txt";
            const auto png = folder.path() / "screen.png";
            test::WriteFile(script, c.script(screen));
            std::vector<std::string> arguments{"menu"};
            arguments.insert(arguments.end(), c.options.begin(), c.options.end());
            arguments.insert(arguments.end(), {"--keyboard", "--size", screen.Size(), "--script",
                                               script.string(), "--png", png.string()});
            const test::ToolRun run = test::RunTool(MARAVEL_MVTOOL, arguments);
            ASSERT_EQ(run.status, 0) << run.out;
            EXPECT_TRUE(test::MatchesGoldenFile(png, MARAVEL_GOLDEN_DIR, name));
        }
    }
}

}  // namespace
}  // namespace mv
