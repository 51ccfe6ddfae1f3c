// The command menu dialog with the packs that ship beside the program: its toggles for the
// states in force and the name it ends with.
#include "search/command_menu_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_loop.h"
#include "platform/text/text.h"
#include "platform/widgets/controls/dialog_template.h"
#include "ui/lang/lang_manager.h"

namespace mv {
namespace {

class CommandMenuDialogTest : public ::testing::Test, protected test::DialogLoop {
protected:
    // Opens the dialog over `states`, runs `inside` in its loop, then taps the control `tapped`
    // (none: the script's end cancels it).
    void Run(const CommandMenuStates& states, const std::function<void(CCommandMenuDlg&)>& inside,
             std::u16string_view tapped = {}) {
        dialog.emplace(display, states);
        Play([this] { return dialog->DoModal(); }, [this] { return dialog->Ended(); }, {[&] {
                 inside(*dialog);
                 if (tapped.empty()) return;
                 const MenuControl* control = dialog->GetMenuEx().FindControl(tapped);
                 ASSERT_NE(control, nullptr);
                 const platform::Rect r = control->GetRect();
                 dialog->OnLButtonDown(r.left + 2, r.top + 2);
                 dialog->OnLButtonUp(r.left + 2, r.top + 2);
             }});
    }

    std::optional<CCommandMenuDlg> dialog;
};

TEST_F(CommandMenuDialogTest, EachToggleShowsWhatATapWouldDoNow) {
    const struct {
        CommandMenuStates states;
        std::vector<std::pair<std::u16string, std::u16string>> looks;
    } cases[] = {
        {{},
         {{u"gps", u"GPS_on"},
          {u"screen", u"view3D"},
          {u"palette", u"palette_night"},
          {u"jams", u"jams_on"}}},
        {{.gpsOn = true, .perspective = true, .nightPalette = true, .jamsShown = true},
         {{u"gps", u"GPS_off"},
          {u"screen", u"view2D"},
          {u"palette", u"palette_day"},
          {u"jams", u"jams_off"}}},
    };
    for (const auto& c : cases) {
        Run(c.states, [&](CCommandMenuDlg& d) {
            for (const auto& [item, image] : c.looks) {
                const MenuControl* control = d.GetMenuEx().FindControl(item);
                ASSERT_NE(control, nullptr);
                EXPECT_EQ(control->GetTexts().image, image);
            }
        });
    }
    // The tips are the translations of their keys.
    Run({.nightPalette = true}, [](CCommandMenuDlg& d) {
        EXPECT_EQ(d.GetMenuEx().FindControl(u"palette")->GetText(), u"Day colours");
        EXPECT_EQ(d.GetMenuEx().FindControl(u"gps")->GetText(),
                  LangManager::Instance().Translate(u"@GPSOn", 0));
    });
}

TEST_F(CommandMenuDialogTest, AToggleWhoseTipHasNoTranslationShowsItsKey) {
    EXPECT_EQ(LangManager::Instance().Translate(u"@NoSuchTip", 0), u"NoSuchTip");
    EXPECT_EQ(GpsItemState(true).tipKey, u"@GPSOff");
    EXPECT_EQ(JamsItemState(false).tipKey, u"@jams_on");
}

TEST_F(CommandMenuDialogTest, ATappedItemEndsTheDialogWithItsNameAndCloseCancels) {
    for (const auto& [tapped, expected, name] :
         std::vector<std::tuple<std::u16string, i32, std::u16string>>{
             {u"screen", static_cast<i32>(platform::kIdOk), u"screen"},
             {u"update", static_cast<i32>(platform::kIdOk), u"update"},
             {u"StdButtonClose", static_cast<i32>(platform::kIdCancel), u""}}) {
        Run(
            {}, [](CCommandMenuDlg&) {}, tapped);
        EXPECT_EQ(result, expected) << platform::Utf16ToUtf8(tapped);
        EXPECT_EQ(dialog->GetChosenName(), name);
    }
}

TEST_F(CommandMenuDialogTest, WithoutTheMenuInThePacksTheDialogCancels) {
    LangManager::Instance().Unload();
    Run({}, [](CCommandMenuDlg&) { ADD_FAILURE() << "the dialog runs"; });
    EXPECT_EQ(result, static_cast<i32>(platform::kIdCancel));
}

}  // namespace
}  // namespace mv
