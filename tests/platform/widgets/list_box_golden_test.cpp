// How list boxes, drop-down lists and multi-line edits look, at both screens' resolutions.
#include <gtest/gtest.h>

#include <string>

#include "platform/widgets/controls/edit_box.h"
#include "platform/widgets/dialogs/dialog_box.h"
#include "support/golden_image.h"
#include "support/scoped_env.h"

namespace mv::platform {
namespace {

using Kind = DialogControl::Kind;

constexpr u32 kShownList = 50;
constexpr u32 kShownCombo = 51;
constexpr u32 kShownEdit = 52;

const DialogTemplate kShownWidgets{
    .id = 340,
    .caption = u"Widgets",
    .size = {220, 220},
    .controls =
        {DialogControl{
             Kind::kList, kShownList, {6, 6, 214, 88}, u"", DialogIcon::kApplication, kStyleSorted},
         DialogControl{Kind::kCombo,
                       kShownCombo,
                       {6, 96, 214, 116},
                       u"",
                       DialogIcon::kApplication,
                       kStyleSorted},
         DialogControl{
             Kind::kEdit, kShownEdit, {6, 124, 214, 180}, u"", DialogIcon::kApplication, 0},
         DialogControl{
             Kind::kButton, kIdOk, {6, 188, 106, 212}, u"OK", DialogIcon::kApplication, 0}},
};

void ExpectWidgetsLookAsBefore(Size screen, const char* dpi, const std::string& golden) {
    const test::ScopedEnv resolution("MARAVEL_DPI", std::string(dpi));
    Display display(MakeHeadlessBackend(), screen);
    Dialog dialog(display, kShownWidgets, {});
    for (const char16_t* text : {u"Vaduz", u"<bookmarks>", u"Балцерс", u"17 Schaan", u"balzers",
                                 u"Triesen", u"Ruggell", u"Eschen"})
        dialog.AddComboItem(kShownList, text, 0);
    dialog.SetComboSelection(kShownList, 6);
    dialog.AddComboItem(kShownCombo, u"Street", 0);
    dialog.SetComboSelection(kShownCombo, 0);
    EditBox edit;
    Window& editWindow = *dialog.GetDlgItem(kShownEdit);
    editWindow.SetText(u"Landstrasse 12\r\nVaduz");
    edit.Subclass(editWindow, true, {});
    display.SetFocus(&editWindow);
    edit.SetSel(16, 21);
    dialog.GetWindow().Show(true);
    display.PumpMessages();
    EXPECT_TRUE(test::MatchesGolden(display.GetScreen().Pixels(), MARAVEL_GOLDEN_DIR, golden));
}

TEST(ListBoxGolden, LooksAsBeforeOnBothScreens) {
    ExpectWidgetsLookAsBefore({240, 320}, "96", "list_box_240x320");
    ExpectWidgetsLookAsBefore({480, 640}, "192", "list_box_480x640_192dpi");
}

}  // namespace
}  // namespace mv::platform
