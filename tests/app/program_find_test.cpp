// Find from outside: the full search played by taps on the controls that its trace lays out, on
// the sample map at 240x320, in letters and in T9.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/traced_controls.h"
#include "platform/text/text.h"
#include "support/file_contents.h"
#include "support/golden_image.h"

namespace mv {
namespace {

constexpr const char* kFindCommand = "command 32802\n";
constexpr const char* kFindBookmarksCommand = "command 32818\n";

// Where the controls of the search's menus stand at 240x320, by menu and control name; each run
// checks them against the rectangles its trace gives.
const std::map<std::string, std::map<std::string, std::pair<int, int>>> kControlCentres = {
    {"index", {{"addr", {180, 47}}, {"Button_Done", {120, 302}}}},
    {"alpha-eng-cap",
     {{"1.,-'", {30, 155}},
      {"2ABCÀÁÂÃÄÅÆÇ", {90, 155}},
      {"3DEFÈÉÊËÐ", {150, 155}},
      {"4GHIÌÍÎÏ", {210, 155}},
      {"5JKL", {30, 207}},
      {"6MNOÑÒÓÔÕÖØŒ", {90, 207}},
      {"7PQRSŠ", {150, 207}},
      {"8TUVÙÚÛÜÞ", {210, 207}},
      {"9WXYZÝŸŽ", {30, 259}},
      {"Button_Done", {210, 302}}}},
    {"numeric",
     {{"1", {30, 155}}, {"3", {150, 155}}, {"9", {30, 259}}, {"Button_Done", {180, 302}}}},
    {"action",
     {{"Show", {120, 28}},
      {"SetStart", {120, 142}},
      {"SetFinish", {120, 199}},
      {"AddToBookmark", {120, 256}}}},
};

// The keyboard's list at 240x320: its rows' height and the list area, as the trace's "keyboard"
// line gives them.
constexpr const char* kKeyboardGeometry = "\nkeyboard\t32\t0\t0\t196\t128\t0\t31\t196\t128\n";
constexpr int kRowHeight = 32;
constexpr int kListTop = 31;

// A script of taps on named controls, with the controls it tapped.
class FindScript {
public:
    void Line(const std::string& line) { text_ += line + "\n"; }
    void Tap(const std::string& menu, const std::string& control) {
        const auto [x, y] = kControlCentres.at(menu).at(control);
        Line("tap " + std::to_string(x) + " " + std::to_string(y));
        tapped_.push_back({menu, control});
    }
    // A tap on the middle of the keyboard's list row `row` of the page shown.
    void TapRow(int row) {
        Line("tap 98 " + std::to_string(kListTop + kRowHeight * row + kRowHeight / 2));
    }
    // Types `word` on the letter keys: by multi-tap (a wait between two letters of one key), or
    // one tap a letter in T9; then lets the last letter be committed.
    void Type(const std::string& word, bool t9) {
        std::string last;
        for (const char letter : word) {
            for (const auto& [name, centre] : kControlCentres.at("alpha-eng-cap")) {
                const std::size_t at =
                    name.find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
                if (name.starts_with("Button") || at == std::string::npos) continue;
                if (!t9 && name == last) Line("wait 1000");
                for (std::size_t i = 0; i < (t9 ? 1 : at + 1); ++i)
                    Tap("alpha-eng-cap", name);
                last = name;
                break;
            }
        }
        Line("wait 1000");
    }
    // Find, "addr", the street typed, and then `house` typed on the digits (none: the street
    // alone), up to the actions.
    void FindAddress(const std::string& street, const std::string& house, bool t9) {
        Line(kFindCommand);
        Tap("index", "addr");
        Type(street, t9);
        Tap("alpha-eng-cap", "Button_Done");
        for (const char digit : house)
            Tap("numeric", std::string(1, digit));
        Line("wait 1000");
        Tap("numeric", "Button_Done");
    }
    const std::string& Text() const { return text_; }

    // Each tap was at the centre of its control as the trace laid it out last in its menu.
    ::testing::AssertionResult TapsHitTracedControls(const std::string& out) const {
        auto traced = test::TappedCentres(out);
        for (const auto& [tappedMenu, control] : tapped_) {
            const auto [x, y] = kControlCentres.at(tappedMenu).at(control);
            const std::string tap = "tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
            if (traced[tappedMenu][control] != tap)
                return ::testing::AssertionFailure()
                       << control << " is elsewhere in " << tappedMenu;
        }
        return ::testing::AssertionSuccess();
    }

private:
    std::string text_ = "wait 100\n";
    std::vector<std::pair<std::string, std::string>> tapped_;
};

test::ToolRun RunFind(const test::ProgramHomeLinks& home, const FindScript& script, bool t9) {
    test::WriteFile(home.path() / "maravel.settings",
                    "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\nFastFind=dword:" +
                        std::string(t9 ? "1" : "0") + "\n");
    test::WriteFile(home.path() / "script", script.Text() + "wait 100\n");
    return test::RunProgram(
        home, "LANG=C MARAVEL_TRACE=1 MARAVEL_SCRIPT='" + (home.path() / "script").string() + "'",
        "'" + home.SampleMap().string() + "' 2>&1");
}

// The two points of each "search result KIND LAT1 LON1 LAT2 LON2" line of kind `kind`.
std::vector<std::vector<double>> SearchResults(const std::string& out, int kind) {
    std::vector<std::vector<double>> results;
    for (const std::string& line : test::LinesStartingWith(out, "search result ")) {
        std::istringstream in(line.substr(14));
        int found = 0;
        std::vector<double> points(4);
        in >> found >> points[0] >> points[1] >> points[2] >> points[3];
        if (found == kind) results.push_back(points);
    }
    return results;
}

TEST(ProgramFind, AHouseTypedKeyByKeyIsShownAndTheViewCentredOnIt) {
    for (const bool t9 : {false, true}) {
        const test::ProgramHomeLinks home;
        FindScript script;
        script.FindAddress("Gapetschstrasse", "13", t9);
        script.Tap("action", "Show");
        script.Line("wait 100");
        const test::ToolRun run = RunFind(home, script, t9);
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_TRUE(script.TapsHitTracedControls(run.out)) << run.out;
        EXPECT_TRUE(test::Has(run.out, "screen Street\n")) << t9;
        EXPECT_TRUE(test::Has(run.out, "screen House\n")) << t9;
        EXPECT_TRUE(test::Has(run.out, "screen Action\n")) << t9;
        const std::vector<std::vector<double>> shown = SearchResults(run.out, 1);
        ASSERT_EQ(shown.size(), 1u) << run.out;
        EXPECT_NEAR(shown[0][0], 47.163231, 1e-6) << t9;
        EXPECT_NEAR(shown[0][1], 9.505721, 1e-6) << t9;
        std::smatch view;
        const std::string after = run.out.substr(run.out.find("search result 1"));
        ASSERT_TRUE(std::regex_search(after, view, std::regex("\nview ([0-9.]+) ([0-9.]+) ")))
            << run.out;
        EXPECT_NEAR(std::stod(view[1].str()), shown[0][0], 1e-4) << t9;
        EXPECT_NEAR(std::stod(view[2].str()), shown[0][1], 1e-4) << t9;
    }
}

// The house list follows each digit typed: half a second after "19" it lists only the houses 19,
// so that its top row, tapped then, is 19, as the number typed and Done are. Landstrasse is the
// second row under its name.
TEST(ProgramFind, TheHouseListFollowsEachDigitAndTheHouseChosenIsTheFinish) {
    struct Case {
        const char* name;
        void (*choose)(FindScript&);
    };
    const Case cases[] = {
        {"the top row tapped", [](FindScript& s) { s.TapRow(0); }},
        {"Done tapped", [](FindScript& s) { s.Tap("numeric", "Button_Done"); }},
    };
    for (const Case& c : cases) {
        const test::ProgramHomeLinks home;
        FindScript script;
        script.Line(kFindCommand);
        script.Tap("index", "addr");
        script.Type("Landstrasse", false);
        script.TapRow(1);
        script.Tap("alpha-eng-cap", "Button_Done");
        script.Tap("numeric", "1");
        script.Tap("numeric", "9");
        script.Line("wait 500");
        c.choose(script);
        script.Tap("action", "SetFinish");
        script.Line("wait 100");
        const test::ToolRun run = RunFind(home, script, false);
        ASSERT_EQ(run.status, 0) << c.name << "\n" << run.out;
        EXPECT_TRUE(script.TapsHitTracedControls(run.out)) << c.name << "\n" << run.out;
        EXPECT_TRUE(test::Has(run.out, kKeyboardGeometry)) << run.out;
        const std::size_t typed = run.out.find("\nedit\t19\t2\t0\n");
        ASSERT_NE(typed, std::string::npos) << c.name << "\n" << run.out;
        const std::string rows = run.out.substr(typed, run.out.find("\nstep\t", typed) - typed);
        EXPECT_TRUE(test::Has(rows, "\nrow\t0\t")) << c.name << "\n" << rows;
        EXPECT_FALSE(test::Has(rows, "\t152\n")) << c.name << "\n" << rows;
        // Both houses 19 of Landstrasse stand within 30 m of this point, as mvtool search lists
        // them; its houses 152 a kilometre south.
        const std::vector<std::vector<double>> finishes = SearchResults(run.out, 4);
        ASSERT_EQ(finishes.size(), 1u) << c.name << "\n" << run.out;
        EXPECT_NEAR(finishes[0][0], 47.16602, 1e-4) << c.name;
        EXPECT_NEAR(finishes[0][1], 9.50953, 2e-4) << c.name;
    }
}

// Escape cancels the full-screen dialogs from whichever screen they show, as it cancels a dialog
// box: the dialog ends with no result before the script's next line.
TEST(ProgramFind, EscapeClosesFindFromEachScreenAndTheBookmarks) {
    struct Case {
        const char* name;
        void (*open)(FindScript&);
        const char* ended;
    };
    const Case cases[] = {
        {"the index", [](FindScript& s) { s.Line(kFindCommand); },
         "search result 0 0.000000 0.000000 0.000000 0.000000 \"\" marks 0\n"},
        {"the street keyboard",
         [](FindScript& s) {
             s.Line(kFindCommand);
             s.Tap("index", "addr");
         },
         "search result 0 0.000000 0.000000 0.000000 0.000000 \"\" marks 0\n"},
        {"the actions", [](FindScript& s) { s.FindAddress("Gapetschstrasse", "", false); },
         "search result 0 0.000000 0.000000 0.000000 0.000000 \"\" marks 0\n"},
        {"the bookmarks", [](FindScript& s) { s.Line(kFindBookmarksCommand); },
         "bookmarks result 2 changed 0 back 0\n"},
    };
    for (const Case& c : cases) {
        const test::ProgramHomeLinks home;
        test::WriteFile(home.path() / "bookmarks.dat", "1|bookmark|0\nHome|47.141|9.521\n");
        FindScript script;
        c.open(script);
        script.Line("key Escape");
        script.Line("mark escaped");
        const test::ToolRun run = RunFind(home, script, false);
        ASSERT_EQ(run.status, 0) << c.name << "\n" << run.out;
        EXPECT_TRUE(script.TapsHitTracedControls(run.out)) << c.name << "\n" << run.out;
        const std::size_t ended = run.out.find(c.ended);
        ASSERT_NE(ended, std::string::npos) << c.name << "\n" << run.out;
        EXPECT_LT(ended, run.out.find("mark escaped")) << c.name << "\n" << run.out;
    }
}

TEST(ProgramFind, TwoStreetsMadeStartAndFinishGiveTheRouteMvtoolRenders) {
    for (const bool t9 : {false, true}) {
        const test::ProgramHomeLinks home;
        FindScript script;
        script.FindAddress("Gapetschstrasse", "", t9);
        script.Tap("action", "SetStart");
        script.Line("wait 100");
        script.FindAddress("Langgasse", "", t9);
        script.Tap("action", "SetFinish");
        script.Line("wait 100");
        const test::ToolRun run = RunFind(home, script, t9);
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_TRUE(script.TapsHitTracedControls(run.out)) << run.out;
        const std::vector<std::vector<double>> starts = SearchResults(run.out, 3);
        const std::vector<std::vector<double>> finishes = SearchResults(run.out, 4);
        ASSERT_EQ(starts.size(), 1u) << run.out;
        ASSERT_EQ(finishes.size(), 1u) << run.out;
        char route[128];
        std::snprintf(route, sizeof route, "%.6f,%.6f:%.6f,%.6f", starts[0][0], starts[0][1],
                      finishes[0][0], finishes[0][1]);
        const test::ToolRun mvtool =
            test::RunCommand(std::string("'") + MARAVEL_MVTOOL + "' render '" +
                             home.SampleMap().string() + "' --size 240x268 --route " + route +
                             " --stats --out '" + (home.path() / "route.png").string() + "'");
        ASSERT_EQ(mvtool.status, 0) << mvtool.out;
        std::smatch rendered;
        ASSERT_TRUE(std::regex_search(
            mvtool.out, rendered, std::regex("route steps ([0-9]+) points [0-9]+ length ([0-9]+)")))
            << mvtool.out;
        EXPECT_TRUE(test::Has(run.out, "route found steps " + rendered[1].str() + " length " +
                                           rendered[2].str() + "\n"))
            << run.out << "\n"
            << mvtool.out;
    }
}

// The street bookmarked from the actions is kept in the bookmarks file under its name; the
// Bookmarks command then lists it, and a name typed over it after "edit" replaces it there. The
// dialog's taps come from a first run that opens it and stops.
TEST(ProgramFind, AStreetBookmarkedFromTheActionsIsRenamedInTheBookmarks) {
    FindScript bookmarked;
    bookmarked.FindAddress("Gapetschstrasse", "", false);
    bookmarked.Tap("action", "AddToBookmark");
    bookmarked.Line("wait 100");
    bookmarked.Line(kFindBookmarksCommand);

    const test::ProgramHomeLinks looked;
    FindScript looking = bookmarked;
    looking.Line("quit");
    const test::ToolRun opened = RunFind(looked, looking, false);
    ASSERT_EQ(opened.status, 0) << opened.out;
    const std::size_t dialog = opened.out.find("ask bookmarks");
    ASSERT_NE(dialog, std::string::npos) << opened.out;
    EXPECT_TRUE(bookmarked.TapsHitTracedControls(opened.out.substr(0, dialog))) << opened.out;
    const std::vector<std::vector<double>> added = SearchResults(opened.out, 5);
    ASSERT_EQ(added.size(), 1u) << opened.out;
    const std::string first = test::ReadFile(looked.path() / "bookmarks.dat");
    const std::size_t named = first.find("\nGapetschstrasse|");
    ASSERT_NE(named, std::string::npos) << first;
    // "|latitude|longitude\n" of the street's bookmark, at the result's point.
    const std::string place = first.substr(named + 16, first.find('\n', named + 1) - named - 15);
    double latitude = 0, longitude = 0;
    ASSERT_EQ(std::sscanf(place.c_str(), "|%lf|%lf", &latitude, &longitude), 2) << first;
    EXPECT_NEAR(latitude, added[0][0], 1e-6);
    EXPECT_NEAR(longitude, added[0][1], 1e-6);

    auto centres = test::TappedCentres(opened.out.substr(dialog));
    const std::map<std::string, std::string>& frame = centres["bookmarks"];
    const std::map<std::string, std::string>& keys = centres["alpha-eng-cap"];
    ASSERT_TRUE(frame.contains("edit") && frame.contains("close")) << opened.out;
    ASSERT_TRUE(keys.contains("Backspace") && keys.contains("Button_Done")) << opened.out;
    // Backspace held clears the street's name from the line.
    const std::string backspace = keys.at("Backspace").substr(4);
    const test::ProgramHomeLinks home;
    FindScript renaming = bookmarked;
    renaming.Line(frame.at("edit") + "down " + backspace + "wait 1500\nup " + backspace +
                  test::MultiTapWord(keys, "Home") + keys.at("Button_Done") + frame.at("close"));
    const test::ToolRun renamed = RunFind(home, renaming, false);
    ASSERT_EQ(renamed.status, 0) << renamed.out;
    EXPECT_TRUE(test::Has(renamed.out, "\nedit\tHome\t4\t0\n")) << renamed.out;
    EXPECT_EQ(test::LinesStartingWith(renamed.out, "bookmarks result"),
              std::vector<std::string>{"bookmarks result 1 changed 1 back 0"});
    const std::string saved = test::ReadFile(home.path() / "bookmarks.dat");
    EXPECT_TRUE(test::Has(saved, "\nHome" + place)) << saved;
    EXPECT_FALSE(test::Has(saved, "Gapetschstrasse")) << saved;
}

TEST(ProgramFind, ItsScreensLookAsTheyDid) {
    const test::ProgramHomeLinks home;
    const auto shot = [&home](const std::string& what) {
        return (home.path() / (what + ".png")).string();
    };
    FindScript script;
    script.Line(kFindCommand);
    script.Line("shot " + shot("index"));
    script.Tap("index", "addr");
    script.Type("LAN", false);
    script.Line("shot " + shot("street"));
    script.Tap("alpha-eng-cap", "Button_Done");
    script.Line("shot " + shot("house"));
    script.Tap("numeric", "Button_Done");
    script.Line("shot " + shot("action"));
    const test::ToolRun run = RunFind(home, script, false);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(script.TapsHitTracedControls(run.out)) << run.out;
    for (const std::string what : {"index", "street", "house", "action"})
        EXPECT_TRUE(
            test::MatchesGoldenFile(shot(what), MARAVEL_GOLDEN_DIR, "find_240x320_en_" + what));
}

}  // namespace
}  // namespace mv
