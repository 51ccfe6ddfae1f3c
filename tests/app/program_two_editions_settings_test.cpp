// Both editions over one program folder at once, each working its settings sheet by taps: the
// values one applies stay in the settings file through whatever the other applies, cancels or
// writes as it closes, in either order.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/edition_program_run.h"
#include "app/program_run.h"
#include "support/classic_program_home.h"
#include "support/file_contents.h"
#include "support/held_program.h"
#include "support/tapped_places.h"

namespace mv {
namespace {

constexpr const char* kSettingsHead = "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\n";
constexpr int kSheetFrame = 0;
constexpr int kFirstTab = 0x3020;
constexpr int kViewTemplate = 240;
constexpr int kGpsTemplate = 234;

// A check box of the sheet that each edition shows.
enum class Box { kRestart, kHorizontalTexts };

// One opening of the sheet: the box ticked or cleared, and OK or Cancel.
struct SheetUse {
    Box box;
    bool ok;
};

// Where an edition's sheet puts what the user taps, from a run that shows its pages.
class SheetTaps {
public:
    explicit SheetTaps(bool classic) : classic_(classic) {
        const test::ProgramHomeLinks home;
        test::LinkClassicProgramFiles(home.path());
        const auto script = home.path() / "pages";
        test::WriteFile(script, "wait 100\nmenu Menu/Settings...\npage " +
                                    std::to_string(PageOf(Box::kRestart)) + "\npage " +
                                    std::to_string(PageOf(Box::kHorizontalTexts)) +
                                    "\npress 2\nwait 100\n");
        out_ = test::RunCommand(test::EditionCommand(home, classic, script) + " 2>&1").out;
    }

    // Script lines that open the sheet from the menu and tap the box's tab, the box and OK or
    // Cancel; empty when the run showed one of them nowhere.
    std::string Lines(const SheetUse& use) const {
        const std::optional<std::string> taps[] = {
            test::TapOnPlace(out_, kSheetFrame, kFirstTab + PageOf(use.box)),
            test::TapOnPlace(out_, use.box == Box::kRestart ? kGpsTemplate : kViewTemplate,
                             use.box == Box::kRestart ? 1083 : 1093),
            test::TapOnPlace(out_, kSheetFrame, use.ok ? 1 : 2)};
        std::string lines = "menu Menu/Settings...\n";
        for (const std::optional<std::string>& tap : taps) {
            if (!tap) return "";
            lines += *tap;
        }
        return lines + "wait 100\n";
    }

    const std::string& out() const { return out_; }

private:
    // The pages come in another order in the older edition.
    int PageOf(Box box) const {
        if (box == Box::kRestart) return classic_ ? 0 : 3;
        return classic_ ? 3 : 0;
    }

    bool classic_;
    std::string out_;
};

TEST(ProgramTwoEditionsSettings, WhatOneAppliesStaysThroughTheOthersSheetAndClose) {
    const std::array<SheetTaps, 2> taps = {SheetTaps(false), SheetTaps(true)};
    for (const SheetTaps& edition : taps) {
        ASSERT_FALSE(edition.Lines({Box::kRestart, true}).empty()) << edition.out();
        ASSERT_FALSE(edition.Lines({Box::kHorizontalTexts, true}).empty()) << edition.out();
    }
    const std::string bothOff = "Restart=dword:0\nTextHoriz=dword:0\n";
    // The first edition starts and reads the file, uses its sheet as `before` says, then waits
    // while the other starts, uses its sheet and closes; then it uses its sheet as `after` says
    // and closes.
    const struct {
        const char* what;
        std::string settings;
        bool firstClassic;
        std::vector<SheetUse> before;
        SheetUse other;
        std::vector<SheetUse> after;
        std::vector<const char*> afterOther;
        std::vector<const char*> atEnd;
    } cases[] = {
        {"the older turns Restart on, the current changes the texts",
         bothOff,
         false,
         {},
         {Box::kRestart, true},
         {{Box::kHorizontalTexts, true}},
         {"Restart=dword:1\n", "TextHoriz=dword:0\n"},
         {"Restart=dword:1\n", "TextHoriz=dword:1\n"}},
        {"the current changes the texts, the older turns Restart on",
         bothOff,
         true,
         {},
         {Box::kHorizontalTexts, true},
         {{Box::kRestart, true}},
         {"Restart=dword:0\n", "TextHoriz=dword:1\n"},
         {"Restart=dword:1\n", "TextHoriz=dword:1\n"}},
        {"a short file: the older turns Restart on, the current cancels",
         "",
         false,
         {},
         {Box::kRestart, true},
         {{Box::kHorizontalTexts, false}},
         {"Restart=dword:1\n", "TextHoriz=dword:0\n"},
         {"Restart=dword:1\n", "TextHoriz=dword:0\n"}},
        {"a short file: the current changes the texts, the older cancels",
         "",
         true,
         {},
         {Box::kHorizontalTexts, true},
         {{Box::kRestart, false}},
         {"Restart=dword:0\n", "TextHoriz=dword:1\n"},
         {"Restart=dword:0\n", "TextHoriz=dword:1\n"}},
        {"the current changes the texts, the older changes them back, the current closes",
         bothOff,
         false,
         {{Box::kHorizontalTexts, true}},
         {Box::kHorizontalTexts, true},
         {},
         {"TextHoriz=dword:0\n"},
         {"Restart=dword:0\n", "TextHoriz=dword:0\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const test::ProgramHomeLinks home;
        test::LinkClassicProgramFiles(home.path());
        const auto file = home.path() / "maravel.settings";
        test::WriteFile(file, kSettingsHead + c.settings);
        const SheetTaps& first = taps[c.firstClassic ? 1 : 0];
        const SheetTaps& other = taps[c.firstClassic ? 0 : 1];

        test::HeldProgram held;
        std::string script = "wait 100\n";
        for (const SheetUse& use : c.before)
            script += first.Lines(use);
        script += held.Hold("other");
        for (const SheetUse& use : c.after)
            script += first.Lines(use);
        test::WriteFile(home.path() / "first", script);
        ASSERT_TRUE(held.Start(test::EditionCommand(home, c.firstClassic, home.path() / "first")));
        ASSERT_TRUE(held.ReadThrough("mark other")) << held.out();

        test::WriteFile(home.path() / "other", "wait 100\n" + other.Lines(c.other));
        const test::ToolRun otherRun = test::RunCommand(
            test::EditionCommand(home, !c.firstClassic, home.path() / "other") + " 2>&1");
        ASSERT_EQ(otherRun.status, 0) << otherRun.out;
        for (const char* line : c.afterOther)
            EXPECT_TRUE(test::Has(test::ReadFile(file), line)) << line << test::ReadFile(file);

        const test::ToolRun firstRun = held.Finish();
        ASSERT_EQ(firstRun.status, 0) << firstRun.out;
        for (const char* line : c.atEnd)
            EXPECT_TRUE(test::Has(test::ReadFile(file), line)) << line << test::ReadFile(file);
    }
}

}  // namespace
}  // namespace mv
