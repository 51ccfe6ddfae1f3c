// Every caption of the full-screen menus and dialogs can be read: each screen is reached as a user
// reaches it (the command bar's menu, the command zone, taps on the controls at the rectangles
// the trace gives), at 240x320 and 480x640, in English and in Russian, and each control's caption
// is measured on the screenshot against the face it is drawn on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/program_run.h"
#include "app/traced_controls.h"
#include "app/two_bookmarks.h"
#include "support/contrast_ratio.h"
#include "support/file_contents.h"
#include "support/golden_image.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

constexpr f64 kReadableContrast = 4.5;

// Menu names that differ by language: the letters the keyboards open on, their small letters
// and the other alphabet's capitals.
constexpr const char* kLetters = "LETTERS";
constexpr const char* kSmallLetters = "SMALL";
constexpr const char* kOtherLetters = "OTHER";

struct Language {
    const char* name;
    const char* lang;
    const char* find;       // the command bar's menu path of Find
    const char* bookmarks;  // of Bookmarks
    const char* openMaps;   // of Open maps
    std::map<std::string, std::string> menus;
};

const Language kLanguages[] = {
    {"en",
     "C",
     "Menu/Find...",
     "Menu/Bookmarks...",
     "Menu/Open maps...",
     {{kLetters, "alpha-eng-cap"}, {kSmallLetters, "alpha-eng"}, {kOtherLetters, "alpha-ru-cap"}}},
    {"ru",
     "ru_RU.UTF-8",
     "Меню/Найти...",
     "Меню/Закладки...",
     "Меню/Открыть карты...",
     {{kLetters, "alpha-ru-cap"}, {kSmallLetters, "alpha-ru"}, {kOtherLetters, "alpha-eng-cap"}}},
};

// The keyboard's column beside the edit line, whose buttons show shapes and no letters.
const std::set<std::string> kShapes = {"ScrollUp", "Backspace", "ScrollDown"};

// How a screen is reached from the one before it: a script line, or a tap on a control of a menu
// of that screen (by name, or by its place in the layout as "#N").
struct Step {
    enum class Kind { kFindMenu, kBookmarksMenu, kOpenMapsMenu, kCommandZone, kTap } kind;
    std::string menu;
    std::string control;
};

struct Screen {
    const char* name;
    const char* from;  // the screen it is reached from; none: the map
    Step step;
    std::vector<std::string> menus;  // the menus it shows
};

// Each screen comes after the one it is reached from.
const std::vector<Screen> kScreens = {
    {"find index", nullptr, {Step::Kind::kFindMenu, "", ""}, {"index"}},
    {"find all", "find index", {Step::Kind::kTap, "index", "all"}, {kLetters}},
    {"small letters", "find all", {Step::Kind::kTap, kLetters, "Button_Caps"}, {kSmallLetters}},
    {"other letters",
     "find all",
     {Step::Kind::kTap, kLetters, "Button_NextLayout"},
     {kOtherLetters}},
    {"find street", "find index", {Step::Kind::kTap, "index", "addr"}, {kLetters}},
    {"find house", "find street", {Step::Kind::kTap, kLetters, "Button_Done"}, {"numeric"}},
    {"find action", "find house", {Step::Kind::kTap, "numeric", "Button_Done"}, {"action"}},
    {"find place", "find index", {Step::Kind::kTap, "index", "place"}, {"GeneratedTypes"}},
    {"find distance", "find place", {Step::Kind::kTap, "GeneratedTypes", "#0"}, {"numeric"}},
    {"find object", "find distance", {Step::Kind::kTap, "numeric", "Button_Done"}, {kLetters}},
    {"find bookmarks", "find index", {Step::Kind::kTap, "index", "bookmarks"}, {kLetters}},
    {"bookmark actions",
     "find bookmarks",
     {Step::Kind::kTap, kLetters, "Button_Done"},
     {"bmaction"}},
    {"bookmarks",
     nullptr,
     {Step::Kind::kBookmarksMenu, "", ""},
     {"GeneratedBookmarks", "bookmarks"}},
    {"bookmark name", "bookmarks", {Step::Kind::kTap, "bookmarks", "edit"}, {kLetters}},
    {"atlas", nullptr, {Step::Kind::kOpenMapsMenu, "", ""}, {"atlas"}},
    {"command menu", nullptr, {Step::Kind::kCommandZone, "", ""}, {"GeneratedCommandMenu"}},
};

// One screen size as the device has it.
struct ScreenSize {
    int width;
    int height;
    const char* dpi;
};

const ScreenSize kSizes[] = {{240, 320, "96"}, {480, 640, "192"}};

// How the test's names show its settings.
void PrintTo(const ScreenSize& size, std::ostream* out) {
    *out << size.width << "x" << size.height;
}
void PrintTo(const Language& language, std::ostream* out) {
    *out << language.name;
}

// The tab-separated fields of a trace line.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');)
        fields.push_back(field);
    return fields;
}

// Each menu's controls as its last layout in the trace gave them: every "layout MENU OFFSET
// PAGESIZE N" line is followed by its N controls.
std::map<std::string, std::vector<test::TracedControl>> LastLayouts(const std::string& out) {
    const std::vector<test::TracedControl> controls = test::TracedControls(out);
    std::map<std::string, std::vector<test::TracedControl>> layouts;
    std::size_t at = 0;
    for (const std::string& line : test::LinesStartingWith(out, "layout\t")) {
        const std::vector<std::string> fields = Fields(line);
        if (fields.size() < 5) continue;
        const std::string& menu = fields[1];
        const std::size_t count = std::stoul(fields[4]);
        const std::size_t end = std::min(at + count, controls.size());
        layouts[menu].assign(controls.begin() + static_cast<std::ptrdiff_t>(std::min(at, end)),
                             controls.begin() + static_cast<std::ptrdiff_t>(end));
        at = end;
    }
    return layouts;
}

std::string MenuName(const Language& language, const std::string& menu) {
    const auto named = language.menus.find(menu);
    return named != language.menus.end() ? named->second : menu;
}

// The colour of a screenshot's pixel.
platform::ColourRef PixelAt(const test::RgbImage& image, int x, int y) {
    const u8* rgb = &image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3];
    return platform::RgbColour(rgb[0], rgb[1], rgb[2]);
}

// Whether `pixel` lies between `fill` and `ink` as an edge of a letter drawn in `ink` on `fill`
// blends them, allowing for the screen's 16-bit channels.
bool IsBlend(platform::ColourRef pixel, platform::ColourRef fill, platform::ColourRef ink) {
    const auto channels = [](platform::ColourRef c) {
        return std::array<int, 3>{platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c)};
    };
    const auto p = channels(pixel);
    const auto f = channels(fill);
    const auto k = channels(ink);
    f64 along = 0;
    f64 span = 0;
    for (int c = 0; c < 3; ++c) {
        along += static_cast<f64>(p[c] - f[c]) * (k[c] - f[c]);
        span += static_cast<f64>(k[c] - f[c]) * (k[c] - f[c]);
    }
    if (span == 0) return false;
    const f64 t = along / span;
    if (t < 0.1 || t > 0.9) return false;
    for (int c = 0; c < 3; ++c) {
        if (std::abs(p[c] - (f[c] + t * (k[c] - f[c]))) > 10) return false;
    }
    return true;
}

// A control's caption as the screen shows it.
struct Caption {
    bool lettered = false;  // a run of rows holds letters: an ink and its blends into the face
    f64 contrast = 1;       // of the lowest such run's ink against the face
    bool inked = false;     // anything at all is drawn on the face (an icon, letters)
};

// Measures the caption of the control in `cell` on `image`: the face is the commonest colour
// inside the cell, away from its border and from the focus frame; the rows that hold other
// colours fall into runs (lines of letters, an icon); the lowest run whose colours blend one
// ink into the face, as drawn letters do, is the caption's last line, and its ink is the colour
// of that run that stands out most from the face.
Caption MeasureCaption(const test::RgbImage& image, const test::TracedControl& cell) {
    const int left = std::max(cell.left, 0);
    const int top = std::max(cell.top, 0);
    const int right = std::min(cell.right, image.width);
    const int bottom = std::min(cell.bottom, image.height);
    const int width = right - left;
    const int height = bottom - top;
    // Past the skin's border, two pixels wide, and the focus frame, a sixteenth in.
    const int insetX = std::max(2, width / 16 + 1);
    const int insetY = std::max(2, height / 16 + 1);
    const int cornerX = std::max(10, insetX + std::min(width, height) / 12 + 1);
    const int cornerY = std::max(10, insetY + std::min(width, height) / 12 + 1);
    const auto inside = [&](int x, int y) {
        const bool nearSide = x < left + cornerX || x >= right - cornerX;
        const bool nearEnd = y < top + cornerY || y >= bottom - cornerY;
        return !(nearSide && nearEnd);
    };
    std::map<platform::ColourRef, int> counts;
    for (int y = top + insetY; y < bottom - insetY; ++y) {
        for (int x = left + insetX; x < right - insetX; ++x) {
            if (inside(x, y)) ++counts[PixelAt(image, x, y)];
        }
    }
    Caption caption;
    if (counts.empty()) return caption;
    const platform::ColourRef face =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    const auto inkOfRow = [&](int y) {
        std::vector<platform::ColourRef> ink;
        for (int x = left + insetX; x < right - insetX; ++x) {
            if (inside(x, y) && PixelAt(image, x, y) != face) ink.push_back(PixelAt(image, x, y));
        }
        return ink;
    };
    for (int y = bottom - insetY - 1; y >= top + insetY;) {
        std::vector<platform::ColourRef> run;
        for (; y >= top + insetY; --y) {
            const std::vector<platform::ColourRef> row = inkOfRow(y);
            if (row.empty() && !run.empty()) break;
            run.insert(run.end(), row.begin(), row.end());
        }
        if (run.empty()) break;
        caption.inked = true;
        const platform::ColourRef ink = *std::max_element(
            run.begin(), run.end(), [&](platform::ColourRef a, platform::ColourRef b) {
                return test::ContrastRatio(a, face) < test::ContrastRatio(b, face);
            });
        std::set<platform::ColourRef> blends;
        for (const platform::ColourRef pixel : run) {
            if (IsBlend(pixel, face, ink)) blends.insert(pixel);
        }
        if (blends.size() >= 3) {
            caption.lettered = true;
            caption.contrast = test::ContrastRatio(ink, face);
            return caption;
        }
    }
    return caption;
}

class CaptionContrast : public ::testing::TestWithParam<std::tuple<ScreenSize, Language>> {
protected:
    CaptionContrast() {
        test::WriteFile(home.path() / "bookmarks.dat", test::kTwoBookmarks);
        std::filesystem::create_directories(root.path() / "Maps");
        for (const char* name : {"Region.qmf", "other.qmf"})
            std::filesystem::copy_file(home.SampleMap(), root.path() / "Maps" / name);
    }

    // The program played `script` at `size` in `language`, the screen written to `shot`.
    test::ToolRun Run(const ScreenSize& size, const Language& language, const std::string& script,
                      const std::filesystem::path& shot) {
        test::WriteFile(home.path() / "script",
                        "wait 100\n" + script + "wait 100\nshot " + shot.string() + "\n");
        return test::RunProgram(
            home,
            std::string("LANG=") + language.lang + " MARAVEL_TRACE=1 MARAVEL_SCREEN=" +
                std::to_string(size.width) + "x" + std::to_string(size.height) +
                " MARAVEL_DPI=" + size.dpi + " MARAVEL_ROOT='" + root.path().string() +
                "' MARAVEL_SCRIPT='" + (home.path() / "script").string() + "'",
            "'" + home.SampleMap().string() + "' 2>&1");
    }

    // The script line of `step`, whose controls the run `before` laid out; empty when it names
    // a control that run did not show.
    static std::string StepLine(const Step& step, const ScreenSize& size, const Language& language,
                                const std::string& before) {
        switch (step.kind) {
            case Step::Kind::kFindMenu:
                return std::string("menu ") + language.find + "\n";
            case Step::Kind::kBookmarksMenu:
                return std::string("menu ") + language.bookmarks + "\n";
            case Step::Kind::kOpenMapsMenu:
                return std::string("menu ") + language.openMaps + "\n";
            // The top right corner of the view, under the task bar.
            case Step::Kind::kCommandZone:
                return "tap " + std::to_string(size.width - 20) + " " +
                       std::to_string(size.height / 8) + "\n";
            case Step::Kind::kTap:
                break;
        }
        const auto layouts = LastLayouts(before);
        const auto menu = layouts.find(MenuName(language, step.menu));
        if (menu == layouts.end()) return {};
        for (std::size_t i = 0; i < menu->second.size(); ++i) {
            const test::TracedControl& control = menu->second[i];
            if (control.name == step.control || step.control == "#" + std::to_string(i)) {
                return "tap " + std::to_string((control.left + control.right) / 2) + " " +
                       std::to_string((control.top + control.bottom) / 2) + "\n";
            }
        }
        return {};
    }

    test::ProgramHomeLinks home;
    test::TempDir root;
};

TEST_P(CaptionContrast, EveryCaptionOfTheFullScreenMenusStandsOutFromItsFace) {
    const auto& [size, language] = GetParam();
    std::map<std::string, std::string> scripts;
    std::map<std::string, std::string> outs;
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        const std::string before = screen.from != nullptr ? outs.at(screen.from) : "";
        const std::string line = StepLine(screen.step, size, language, before);
        ASSERT_FALSE(line.empty()) << "no " << screen.step.control << " in " << before;
        const std::string script =
            (screen.from != nullptr ? scripts.at(screen.from) : std::string()) + line;
        scripts[screen.name] = script;
        const std::filesystem::path shot = home.path() / "screen.png";
        const test::ToolRun run = Run(size, language, script, shot);
        ASSERT_EQ(run.status, 0) << run.out;
        outs[screen.name] = run.out;
        const test::RgbImage image = test::ReadPng(shot);
        ASSERT_EQ(image.width, size.width);

        // The screen shows what it should: the stylus reaches one of its menus.
        std::vector<std::string> menus;
        for (const std::string& menu : screen.menus)
            menus.push_back(MenuName(language, menu));
        const std::vector<std::string> steps = test::LinesStartingWith(run.out, "step\t");
        ASSERT_FALSE(steps.empty()) << run.out;
        const std::vector<std::string> step = Fields(steps.back());
        ASSERT_GE(step.size(), 3u);
        ASSERT_NE(std::find(menus.begin(), menus.end(), step[2]), menus.end()) << run.out;

        const auto layouts = LastLayouts(run.out);
        int measured = 0;
        for (const std::string& menu : menus) {
            ASSERT_TRUE(layouts.contains(menu)) << run.out;
            for (const test::TracedControl& control : layouts.at(menu)) {
                if (control.right <= control.left || control.bottom <= control.top) continue;
                SCOPED_TRACE(menu + " " + control.name + " \"" + control.text + "\"");
                const Caption caption = MeasureCaption(image, control);
                if (kShapes.contains(control.name)) {
                    EXPECT_FALSE(caption.lettered) << "its name shows";
                    EXPECT_TRUE(caption.inked) << "nothing shows";
                    continue;
                }
                // An empty text shows the control's name, unless an icon stands alone.
                if (control.text.empty() && !caption.lettered) {
                    EXPECT_TRUE(caption.inked) << "nothing shows";
                    continue;
                }
                EXPECT_TRUE(caption.lettered) << "no letters show";
                EXPECT_GE(caption.contrast, kReadableContrast);
                ++measured;
            }
        }
        EXPECT_GT(measured, 0);
    }
}

// "240x320_en" and the like.
std::string SettingName(const ::testing::TestParamInfo<std::tuple<ScreenSize, Language>>& setting) {
    const ScreenSize& size = std::get<0>(setting.param);
    return std::to_string(size.width) + "x" + std::to_string(size.height) + "_" +
           std::get<1>(setting.param).name;
}

INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, CaptionContrast,
                         ::testing::Combine(::testing::ValuesIn(kSizes),
                                            ::testing::ValuesIn(kLanguages)),
                         SettingName);

}  // namespace
}  // namespace mv
