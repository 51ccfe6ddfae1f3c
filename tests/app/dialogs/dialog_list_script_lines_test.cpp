// The script lines that work lists, drop-down lists and buttons of the open dialog, and the
// file-open dialog's answer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/dialog_script_lines.h"
#include "platform/scripts/input_script.h"
#include "platform/time/manual_clock.h"
#include "platform/widgets/controls/dialog_notifications.h"
#include "platform/widgets/dialogs/file_open_dialog.h"
#include "support/notice_dialog.h"

namespace mv {
namespace {

using platform::DialogControl;
using Kind = DialogControl::Kind;

constexpr u32 kWorkedList = 40;
constexpr u32 kWorkedCombo = 41;
constexpr u32 kWorkedButton = 42;
// Made by the handler as the dialog starts, as an edit laid over a button is.
constexpr u32 kMadeControl = 43;

const platform::DialogTemplate kWorked{
    .id = 320,
    .caption = u"Worked",
    .size = {210, 200},
    .controls = {DialogControl{Kind::kList,
                               kWorkedList,
                               {4, 0, 200, 66},
                               u"",
                               platform::DialogIcon::kApplication,
                               platform::kStyleSorted},
                 DialogControl{Kind::kCombo,
                               kWorkedCombo,
                               {4, 80, 200, 98},
                               u"",
                               platform::DialogIcon::kApplication,
                               platform::kStyleNotify},
                 DialogControl{Kind::kButton,
                               kWorkedButton,
                               {4, 110, 100, 130},
                               u"Go",
                               platform::DialogIcon::kApplication,
                               0}},
};

using test::ControlNotice;

// Runs `script` after "open", which shows the dialog until the script ends; the handler records
// what the controls tell it and "dump" lines are kept.
class DialogListScriptLines : public ::testing::Test {
protected:
    DialogListScriptLines() {
        AddDialogScriptLines();
        platform::AddScriptLine("open", [this](std::string_view) {
            return std::optional<platform::ScriptLineAction>([this] { Open(); });
        });
    }
    ~DialogListScriptLines() override {
        platform::ClearScriptLines();
        platform::ClearOpenFileAnswers();
    }
    void Open() {
        platform::DialogBox(
            kWorked, &display.MainWindow(),
            [this](platform::Dialog& dialog, const platform::DialogEvent& event) {
                if (event.kind == platform::DialogEvent::Kind::kInit) {
                    for (const char16_t* text : {u"vaduz", u"<bookmarks>", u"Balzers"})
                        dialog.AddComboItem(kWorkedList, text, 7);
                    dialog.AddComboItem(kWorkedCombo, u"Street", 1);
                    dialog.AddComboItem(kWorkedCombo, u"House", 2);
                    MakeControl(dialog.GetWindow());
                }
                // The script's end cancels the dialog.
                if (event.kind == platform::DialogEvent::Kind::kCommand &&
                    event.command != platform::kIdCancel)
                    notices.push_back(ControlNotice{event.command, event.notification});
                dumped = DumpLines(dialog);
                return false;
            });
    }
    void MakeControl(platform::Window& parent) {
        made =
            std::make_unique<platform::Window>(display, &parent, platform::Rect{4, 140, 100, 160});
        made->SetControlId(kMadeControl);
        made->SetHandler([this](platform::Window&, const platform::Message& m) {
            if (m.kind == platform::MessageKind::kStylusUp) madeTapped = true;
        });
        made->Show(true);
    }
    bool Run(const std::string& script) {
        const std::optional<std::vector<platform::ScriptStep>> steps =
            platform::ParseInputScript("open\n" + script, error);
        if (!steps) return false;
        platform::ManualClock clock;
        return platform::RunInputScript(display, clock, *steps, error);
    }

    platform::Display display{platform::MakeHeadlessBackend(), platform::Size{240, 320}};
    std::vector<ControlNotice> notices;
    std::vector<std::string> dumped;
    std::string error;
    std::unique_ptr<platform::Window> made;
    bool madeTapped = false;
};

TEST_F(DialogListScriptLines, ChooseSelectsTheItemOfThatTextIgnoringCaseWithItsNotifications) {
    ASSERT_TRUE(Run("choose 40 BALZERS\nchoose 41 house\n")) << error;
    EXPECT_EQ(notices, (std::vector<ControlNotice>{{kWorkedList, platform::kLbnSelChange},
                                                   {kWorkedCombo, platform::kCbnSelChange},
                                                   {kWorkedCombo, platform::kCbnSelEndOk}}));
    EXPECT_EQ(dumped,
              (std::vector<std::string>{
                  "dump 320", "control 40 list enabled sel 1 \"Balzers\"",
                  "item 40 0 7 \"<bookmarks>\"", "item 40 1 7 \"Balzers\"", "item 40 2 7 \"vaduz\"",
                  "control 41 combo enabled sel 1 \"House\"", "item 41 0 1 \"Street\"",
                  "item 41 1 2 \"House\"", "control 42 button enabled \"Go\""}));
}

TEST_F(DialogListScriptLines, ALineThatFindsNothingStopsTheScriptWithItsError) {
    const struct {
        std::string line;
        std::string error;
    } cases[] = {
        {"choose 40 Schaan", "line 2: no item \"Schaan\""},
        {"choose 40 Balz", "line 2: no item \"Balz\""},
        {"choose 99 Vaduz", "line 2: no control 99"},
        {"set 99 Vaduz", "line 2: no control 99"},
        {"drop 99", "line 2: no control 99"},
        {"dblclick 99 1", "line 2: no control 99"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Run(c.line + "\n")) << c.line;
        EXPECT_EQ(error, c.error) << c.line;
    }
}

TEST_F(DialogListScriptLines, DropAndDoubleClickTellWhatTheUserWould) {
    ASSERT_TRUE(Run("drop 41\ndrop 40\ndblclick 40 2\ndblclick 42\ndblclick 40 5\n")) << error;
    EXPECT_EQ(notices, (std::vector<ControlNotice>{{kWorkedCombo, platform::kCbnDropDown},
                                                   {kWorkedList, platform::kLbnSelChange},
                                                   {kWorkedList, platform::kLbnDblClk},
                                                   {kWorkedButton, platform::kBnDblClk}}));
}

TEST_F(DialogListScriptLines, SetAndPressReachAControlTheHandlerMade) {
    ASSERT_TRUE(Run("set 43 typed\npress 43\n")) << error;
    EXPECT_EQ(made->Text(), u"typed");
    EXPECT_EQ(notices, (std::vector<ControlNotice>{{kMadeControl, 0}}));
    EXPECT_TRUE(madeTapped);
}

TEST_F(DialogListScriptLines, LinesOfTheWrongFormAreNotRead) {
    for (const char* line :
         {"choose 40", "choose x Vaduz", "drop", "drop 4x", "dblclick", "dblclick 40 x", "file"}) {
        EXPECT_FALSE(platform::ParseInputScript(std::string(line) + "\n", error)) << line;
    }
}

TEST_F(DialogListScriptLines, FileAnswersTheNextFileOpenDialogsInTurn) {
    ASSERT_TRUE(Run("file maps/li.qmf\nfile cancel\n")) << error;
    const platform::OpenFileRequest request{.filter = u"Maps|*.qmf"};
    EXPECT_EQ(platform::GetOpenFileName(&display.MainWindow(), request),
              std::filesystem::path("maps/li.qmf"));
    EXPECT_EQ(platform::GetOpenFileName(&display.MainWindow(), request), std::nullopt);
}

}  // namespace
}  // namespace mv
