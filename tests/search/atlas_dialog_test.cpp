// The atlas dialog with the packs that ship beside the program: its rows, its ticks and what
// goes back into the caller's records.
#include "search/atlas_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialog_loop.h"
#include "platform/text/text.h"
#include "platform/widgets/controls/dialog_template.h"

namespace mv {
namespace {

using AtlasAction = std::function<void(CAtlasDlg&)>;

class AtlasDialogTest : public ::testing::Test, protected test::DialogLoop {
protected:
    // Fills the dialog with `records`, opens it and runs each action in its loop.
    void Run(const std::vector<AtlasAction>& actions) {
        dialog.emplace(display);
        dialog->FillAtlasList(records);
        std::vector<std::function<void()>> steps;
        for (const AtlasAction& action : actions)
            steps.push_back([this, action] { action(*dialog); });
        Play([this] { return dialog->DoModal(); }, [this] { return dialog->Ended(); }, steps);
    }
    static void TapAt(CAtlasDlg& d, i32 x, i32 y) {
        d.OnLButtonDown(x, y);
        d.OnLButtonUp(x, y);
    }
    static AtlasAction Tap(std::u16string_view name) {
        return [name](CAtlasDlg& d) {
            const MenuControl* control = d.GetKeyboard().FindControl(name);
            ASSERT_NE(control, nullptr) << platform::Utf16ToUtf8(name);
            const platform::Rect r = control->GetRect();
            TapAt(d, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        };
    }
    // A tap on the row `row` of the list.
    static AtlasAction TapRow(i32 row) {
        return [row](CAtlasDlg& d) {
            const VirtKeyboard& keyboard = d.GetKeyboard();
            const platform::Rect& list = keyboard.GetListArea();
            TapAt(d, (list.left + list.right) / 2,
                  list.top + row * keyboard.GetRowHeight() + keyboard.GetRowHeight() / 2);
        };
    }
    std::vector<bool> Ticks() const {
        std::vector<bool> ticks;
        for (const CAtlasDlg::AtlasRecord& record : records)
            ticks.push_back(record.inAtlas);
        return ticks;
    }

    std::vector<CAtlasDlg::AtlasRecord> records{{u"\\Storage Card\\Maps\\Alpha.qmf", false},
                                                {u"/media/maps/Moscow.qmf", true},
                                                {u"Plain.qmf", false}};
    std::optional<CAtlasDlg> dialog;
};

TEST_F(AtlasDialogTest, RowsShowTheFileNamesBehindEitherSlashInTheRecordsOrder) {
    Run({[](CAtlasDlg& d) {
        std::vector<std::u16string> rows;
        for (const u32 entry : d.GetKeyboard().GetCandidates())
            rows.emplace_back(d.GetContent().Entry(entry).Name());
        EXPECT_EQ(rows, (std::vector<std::u16string>{u"Alpha.qmf", u"Moscow.qmf", u"Plain.qmf"}));
        EXPECT_TRUE(d.GetKeyboard().GetT9Mode());
        EXPECT_EQ(d.GetKeyboard().GetSelectedEntryNumber(), 0);
        EXPECT_TRUE(d.GetKeyboard().GetCheck(1));
    }});
}

TEST_F(AtlasDialogTest, TicksGoBackOnlyWhenCloseOrLoadEndsTheDialog) {
    const struct {
        const char* ending;
        AtlasAction end;
        std::vector<bool> ticks;
        std::u16string chosen;
    } cases[] = {
        {"close", Tap(u"StdButtonClose"), {true, true, false}, u""},
        {"load", Tap(u"load"), {true, true, false}, u"\\Storage Card\\Maps\\Alpha.qmf"},
        {"another control", [](CAtlasDlg& d) { d.OnControl(nullptr); }, {false, true, false}, u""},
        {"the script's end", [](CAtlasDlg&) {}, {false, true, false}, u""},
    };
    for (const auto& c : cases) {
        records[0].inAtlas = false;
        Run({Tap(u"setcheck"), c.end});
        EXPECT_EQ(Ticks(), c.ticks) << c.ending;
        EXPECT_EQ(dialog->GetAtlasPath(), c.chosen) << c.ending;
    }
}

TEST_F(AtlasDialogTest, TickingANarrowedRowTicksItsOwnMap) {
    // Moscow alone left by the typing, in the first row: its tick is cleared, Alpha's left alone.
    Run({[](CAtlasDlg& d) { d.GetKeyboard().SetSelection(1, 0); }, Tap(u"setcheck"),
         Tap(u"StdButtonClose")});
    EXPECT_EQ(Ticks(), (std::vector<bool>{false, false, false}));
}

TEST_F(AtlasDialogTest, KeysMoveTheSelectionAndTickIt) {
    for (const u32 tick : {platform::key::kEnter, platform::key::kLeft, platform::key::kRight}) {
        records[1].inAtlas = true;
        Run({[tick](CAtlasDlg& d) {
                 d.PreTranslateMessage(
                     {.kind = platform::MessageKind::kKeyDown, .key = platform::key::kDown});
                 EXPECT_EQ(d.GetKeyboard().GetSelectedEntryNumber(), 1);
                 d.PreTranslateMessage({.kind = platform::MessageKind::kKeyDown, .key = tick});
             },
             Tap(u"StdButtonClose")});
        EXPECT_EQ(Ticks(), (std::vector<bool>{false, false, false})) << tick;
    }
}

}  // namespace
}  // namespace mv
