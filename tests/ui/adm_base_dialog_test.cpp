#include "ui/menus/adm_base_dialog.h"

#include <gtest/gtest.h>

#include "menu_dialog_host.h"
#include "platform/draw/bitmap_pixels.h"
#include "platform/widgets/controls/dialog_template.h"
#include "support/error_log_capture.h"

namespace mv {
namespace {

using test::MenuDialog;
using test::MenuDialogHost;

TEST(CADMBaseDialog, TapsFireTheControlUnderThePenAndDispatchItByName) {
    MenuDialogHost host;
    MenuDialog dialog(host.display, u"std");
    i32 result = -1;
    host.open = [&] { result = dialog.DoModal(); };
    // stdbuttonnext twice, StdButtonNext turns the page to x5, which a tap and Return dispatch.
    EXPECT_EQ(host.Play("down 130 5\nup 130 5\n"
                        "down 130 5\nup 130 5\n"
                        "down 5 5\nup 5 5\n"
                        "down 5 5\nup 5 5\n"
                        "key Up\nkey Action\n"),
              "");
    EXPECT_EQ(dialog.controls,
              (std::vector<std::string>{"stdbuttonnext", "stdbuttonnext", "x5", "x5"}));
    // Names that reached OnControl are in the handler map from then on, with no handler.
    EXPECT_TRUE(dialog.HasHandlerEntry(u"stdbuttonnext"));
    EXPECT_TRUE(dialog.HasHandlerEntry(u"x5"));
    EXPECT_FALSE(dialog.HasHandlerEntry(u"x6"));
    EXPECT_EQ(result, static_cast<i32>(platform::kIdCancel));
}

TEST(CADMBaseDialog, AFiredTapLeavesNoCurrentControl) {
    MenuDialogHost host;
    MenuDialog dialog(host.display, u"grid");
    host.open = [&] { dialog.DoModal(); };
    ASSERT_EQ(host.Play("down 130 5\nup 130 5\n"), "");
    EXPECT_EQ(dialog.controls, std::vector<std::string>{"b"});
    EXPECT_EQ(dialog.menu.GetCurrentControl(), nullptr);
}

TEST(CADMBaseDialog, AHeldControlRepeatsOnTheDialogsTick) {
    MenuDialogHost host;
    MenuDialog dialog(host.display, u"grid");
    dialog.menu.repeating = {u"a"};
    host.open = [&] { dialog.DoModal(); };
    // Ticks at 100, 200, 300 and 400 ms; the pen went down at 0.
    ASSERT_EQ(host.Play("down 5 5\nwait 450\nup 5 5\n"), "");
    EXPECT_EQ(dialog.menu.keyed, (std::vector<std::string>{"a#1", "a#1"}));
    EXPECT_EQ(dialog.controls, std::vector<std::string>{"a"});
}

TEST(CADMBaseDialog, KeysMoveFireAndGoBack) {
    MenuDialogHost host;
    MenuDialog dialog(host.display, u"std");
    host.open = [&] { dialog.DoModal(); };
    // Down twice to "open", Return dispatches it as it stands, a tap opens its submenu, Back
    // goes to the menu, which takes no action on it.
    ASSERT_EQ(host.Play("key Down\nkey Down\nkey Action\ndown 5 213\nup 5 213\nkey Back\n"), "");
    EXPECT_EQ(dialog.controls, std::vector<std::string>{"open"});
    EXPECT_EQ(dialog.menu.GetMenuName(), u"grid");
    EXPECT_EQ(dialog.menu.GetHistory(), std::vector<std::u16string>{u"std"});
}

TEST(CADMBaseDialog, StandardControlsPageAndClose) {
    MenuDialogHost host;
    MenuDialog dialog(host.display, u"std");
    host.open = [&] { dialog.DoModal(); };
    ASSERT_EQ(host.Play("down 5 5\nup 5 5\n"), "");
    EXPECT_EQ(dialog.menu.GetPageOffset(), 5);

    MenuDialog closing(host.display, u"std");
    i32 result = -1;
    host.open = [&] { result = closing.DoModal(); };
    // The tap after the close reaches no dialog: StdButtonNext stays where it was.
    ASSERT_EQ(host.Play("down 5 110\nup 5 110\ndown 5 5\nup 5 5\n"), "");
    EXPECT_EQ(result, static_cast<i32>(platform::kIdCancel));
    EXPECT_EQ(closing.menu.GetPageOffset(), 0);
    EXPECT_TRUE(closing.controls.empty());
}

TEST(CADMBaseDialog, ResizingNeedsBothSidesAndAMenuName) {
    MenuDialogHost host;
    MenuDialog dialog(host.display, u"grid");
    dialog.ResizeMenu(240, 320);
    EXPECT_TRUE(dialog.GetMenuRect() == platform::Rect{});
    ASSERT_EQ(dialog.menu.LoadMenu(u"grid", false), kStatusOk);
    dialog.AttachMenu(&dialog.menu, 0);
    dialog.ResizeMenu(0, 320);
    dialog.ResizeMenu(240, 0);
    EXPECT_TRUE(dialog.menu.GetControls().empty());
    EXPECT_TRUE(dialog.GetMenuRect() == platform::Rect{});
    dialog.ResizeMenu(1, 1);
    EXPECT_EQ(dialog.GetMenuRect(), (platform::Rect{0, 0, 240, 320}));
    EXPECT_EQ(dialog.menu.GetControls().size(), 6u);
    EXPECT_EQ(dialog.menu.GetCurrentControl(), dialog.menu.GetControls().front().get());
}

TEST(CADMBaseDialog, AMenuFailureIsLoggedAndCancelsTheDialog) {
    test::ErrorLogCapture log;
    MenuDialogHost host;
    const struct {
        const char16_t* menu;
        std::string script;
    } cases[] = {
        // On its first sizing.
        {u"tall", ""},
        // On a tap that opens a menu that cannot be laid out.
        {u"std", "down 5 5\nup 5 5\ndown 130 5\nup 130 5\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        MenuDialog dialog(host.display, c.menu);
        i32 result = -1;
        host.open = [&] { result = dialog.DoModal(); };
        ASSERT_EQ(host.Play(c.script), "");
        EXPECT_EQ(result, static_cast<i32>(platform::kIdCancel));
        EXPECT_EQ(dialog.GetMenuError(), kStatusInvalidArgument);
        ASSERT_FALSE(log.Lines().empty());
        EXPECT_EQ(log.Lines().back(), "menu error 0x80070057 in tall");
    }
}

TEST(CADMBaseDialog, WithoutAScreenBitmapTheMenuIsPaintedStraightIntoTheWindow) {
    std::vector<u16> screens[2];
    for (int buffered = 0; buffered < 2; ++buffered) {
        MenuDialogHost host;
        MenuDialog dialog(host.display, u"grid");
        dialog.buffered = buffered == 1;
        host.open = [&] { dialog.DoModal(); };
        ASSERT_EQ(
            host.Play("down 130 5\n",
                      [&](const platform::ScriptStep& step) {
                          const platform::Bitmap16& pixels = host.display.GetScreen().Pixels();
                          if (step.line == 2)
                              screens[buffered].assign(
                                  pixels.pixels, pixels.pixels + pixels.width * pixels.height);
                          return true;
                      }),
            "");
    }
    ASSERT_EQ(screens[0].size(), 240u * 320u);
    EXPECT_EQ(screens[0], screens[1]);
    // The background shows between the cells.
    const platform::Bitmap16 format{nullptr, 1, 1, 0xF800, 0x07E0, 0x001F};
    EXPECT_EQ(screens[0][120], platform::BitmapChannels(format).ToPixel(kMenuBackground));
}

}  // namespace
}  // namespace mv
