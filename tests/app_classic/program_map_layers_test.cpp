// What maravel-classic draws over its map's cells as its user sees it: the touch buttons, a road
// edit made from the held-tap menu and the roads of a jams file, each in a screenshot of the
// program on the sample map against mvtool-classic's render of the same view.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/classic_program_home.h"
#include "support/file_contents.h"
#include "support/golden_image.h"
#include "support/jams_file_writer.h"
#include "support/layer_pixels.h"
#include "support/output_lines.h"
#include "support/tapped_menus.h"
#include "support/tool_run.h"

namespace mv {
namespace {

// The view lies under the task bar, 26 pixels high, and over the command bar: 240 x 268 of the
// 240 x 320 screen.
constexpr i32 kViewTop = 26;
constexpr i32 kViewWidth = 240;
constexpr i32 kViewHeight = 268;

// The scale ratio that the tool writes, in place of the program's metric bar.
const std::string kToolsScaleBar = "ShowScale=dword:2\n";

// The screen at the end of a script, and the trace of the run.
struct Shot {
    test::RgbImage screen;
    std::string out;
};

Shot RunAndShoot(const test::ClassicProgramHome& home, const std::string& script) {
    const std::filesystem::path png = home.Folder() / "shot.png";
    const test::ToolRun run = home.Run(script + "wait 100\nshot " + png.string() + "\n");
    EXPECT_EQ(run.status, 0) << run.out;
    return {test::ReadPng(png), run.out};
}

// The tool's render, with `options`, of the view of the run's last "view LAT LON scale N ..."
// line, the north arrow drawn as the program draws it.
test::RgbImage ToolFrame(const test::ClassicProgramHome& home, const std::string& out,
                         const std::string& options) {
    const std::vector<std::string> views = test::LinesStartingWith(out, "view ");
    if (views.empty()) {
        ADD_FAILURE() << "no view line in\n" << out;
        return {};
    }
    std::istringstream words(views.back());
    std::string view, lat, lon, scaleWord, scale;
    words >> view >> lat >> lon >> scaleWord >> scale;
    const std::string at = lat + "," + lon;
    const std::filesystem::path png = home.Folder() / "tool.png";
    const test::ToolRun run = test::RunCommand(
        "'" MARAVEL_MVTOOL_CLASSIC "' render " + test::ShellQuoted(home.Map()) + " --size " +
        std::to_string(kViewWidth) + "x" + std::to_string(kViewHeight) + " --center " + at +
        " --scale " + scale + " --compass " + options + " --out " + test::ShellQuoted(png));
    EXPECT_EQ(run.status, 0) << run.out;
    return test::ReadPng(png);
}

// Whether the screenshot shows the pixels that the tool's layer (`with` against `without`)
// draws, in its colours, nearly all of them.
::testing::AssertionResult ShowsLayer(const Shot& shot, const test::RgbImage& with,
                                      const test::RgbImage& without) {
    const std::vector<platform::Point> layer = test::LayerPixels(with, without);
    if (layer.empty()) return ::testing::AssertionFailure() << "the tool draws no layer";
    const std::size_t shown = test::ShownLayerPixels(shot.screen, kViewTop, with, layer);
    if (shown * 10 >= layer.size() * 9) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the program shows " << shown << " of the layer's " << layer.size() << " pixels";
}

// A touch button's square in the view, right and bottom exclusive: at 96 dots per inch a button
// is 53 pixels square.
struct ButtonSquare {
    const char* name;
    platform::Rect rect;
};

constexpr ButtonSquare kButtonSquares[] = {
    {"full screen", {0, 0, 53, 53}},   {"bookmarks", {0, 107, 53, 160}},
    {"find", {187, 107, 240, 160}},    {"left zoom", {0, 215, 53, 268}},
    {"position", {93, 215, 146, 268}}, {"right zoom", {187, 215, 240, 268}},
};

// Pixels in which the program's view and the tool's may differ where nothing is drawn over the
// map: the two views meet to a fraction of a pixel, which moves a few edges of areas.
constexpr std::size_t kViewNoise = 60;

TEST(ClassicProgramLayers, TheTouchButtonsOfTheSettingsAreInvertedOntoTheToolsMap) {
    const std::set<std::string> kFive{"full screen", "bookmarks", "find", "left zoom",
                                      "right zoom"};
    struct Case {
        const char* settings;
        std::set<std::string> drawn;
    };
    const Case cases[] = {
        {"TouchButtons=dword:252\n", kFive},
        {"TouchButtons=dword:252\nCOMport=dword:9\n",
         {"full screen", "bookmarks", "find", "left zoom", "position", "right zoom"}},
        // The bit that draws every button as if its own were set.
        {"TouchButtons=dword:2\n", kFive},
        {"TouchButtons=dword:4\n", {"left zoom", "right zoom"}},
        // Invisible: the taps still act, nothing is drawn.
        {"TouchButtons=dword:253\n", {}},
        {"TouchButtons=dword:0\n", {}},
    };
    for (const Case& c : cases) {
        const test::ClassicProgramHome home(kToolsScaleBar + c.settings);
        const Shot shot = RunAndShoot(home, "");
        const test::RgbImage map = ToolFrame(home, shot.out, "");
        std::size_t inSquares = 0;
        for (const ButtonSquare& square : kButtonSquares) {
            const std::size_t differing =
                test::DifferingPixels(shot.screen, kViewTop, map, square.rect);
            inSquares += differing;
            // The outline alone, 3 pixels wide round a square of 47, changes some 500 pixels.
            if (c.drawn.contains(square.name)) {
                EXPECT_GT(differing, 300u) << c.settings << square.name;
            } else {
                EXPECT_LT(differing, kViewNoise) << c.settings << square.name;
            }
        }
        const std::size_t everywhere = test::DifferingPixels(
            shot.screen, kViewTop, map, platform::Rect{0, 0, kViewWidth, kViewHeight});
        EXPECT_LT(everywhere - inSquares, kViewNoise) << c.settings;
    }
}

TEST(ClassicProgramLayers, AOneWayEditOfTheHeldTapMenuShowsItsArrowsAsTheToolDrawsThem) {
    // One-way roads shown; hidden touch buttons, which still zoom, keep the view clear.
    const test::ClassicProgramHome home(kToolsScaleBar +
                                        "ShowTraffic=dword:1\nTouchButtons=dword:253\n");
    // A stylus held on a road of the Rhine valley south of Schaan on the whole map.
    test::MenuTaps taps([&home](const std::string& script) { return home.Run(script).out; },
                        "wait 100\nhold 80 230 1000\n");
    const std::optional<std::string> edit = taps.Taps({"One Way"});
    ASSERT_TRUE(edit);
    const Shot shot = RunAndShoot(home, *edit);
    const std::vector<std::string> edits = test::LinesStartingWith(shot.out, "edit oneway ");
    ASSERT_EQ(edits.size(), 1u) << shot.out;
    std::istringstream words(edits[0]);
    std::string word, kind, road;
    words >> word >> kind >> road;
    EXPECT_TRUE(ShowsLayer(shot, ToolFrame(home, shot.out, "--edits 1 --oneway " + road + ":0"),
                           ToolFrame(home, shot.out, "--edits 1")));
}

TEST(ClassicProgramLayers, TheJamsOfTheJamsFileLieOnTheirRoadsAsTheToolDrawsThem) {
    const test::ClassicProgramHome home(kToolsScaleBar + "TouchButtons=dword:253\n");
    // A road south of Schaan closed both ways, and one direction of a road by Schaan slowed.
    const std::vector<u8> jams =
        test::JamsFileBytes({{.object = 277, .forward = 0, .reverse = 0},
                             {.object = 896, .forward = 30, .reverse = -1}});
    test::WriteFile(home.Folder() / "li-classic.jam", std::string(jams.begin(), jams.end()));
    const std::filesystem::path lines = home.Folder() / "jams.txt";
    test::WriteFile(lines, "277 0 0\n896 30 -1\n");
    const Shot shot = RunAndShoot(home, "menu Menu/Traffic/Jams\n");
    ASSERT_NE(shot.out.find("jams 1 ok kept 2 of 2 "), std::string::npos) << shot.out;
    EXPECT_TRUE(ShowsLayer(shot, ToolFrame(home, shot.out, "--jams " + test::ShellQuoted(lines)),
                           ToolFrame(home, shot.out, "")));
}

}  // namespace
}  // namespace mv
