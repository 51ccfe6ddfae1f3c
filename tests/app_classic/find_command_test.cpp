// The older edition's Find command carries out the dialog's answer on the document's context; an
// answer whose point was never set moves nothing.
#include "app/dialogs/classic/find_command.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/resources/classic/find_templates.h"
#include "app/shell/classic/clocked_prompt_sound.h"
#include "app/shell/ui_code_page.h"
#include "app/view/classic/classic_app_context.h"
#include "platform/device/power_notifications.h"
#include "platform/text/text.h"
#include "platform/widgets/dialogs/dialog_box.h"
#include "support/find_map.h"

namespace mv::classic {
namespace {

namespace ids = find_dialog;

TEST(ClassicFindCommand, AHighlightWithoutAPointLeavesTheViewWhereItWas) {
    SetUiCodePage(kEnglishCodePage);
    test::FindMap fixture;
    ASSERT_TRUE(fixture.Open());
    platform::Display display(platform::MakeHeadlessBackend(), {240, 320});
    platform::PowerNotifications power;
    AppContext context(power, std::make_unique<ClockedPromptSound>());
    context.SetScreenSize(240, 320);
    ASSERT_EQ(context.OpenDocument(platform::Utf8ToUtf16(fixture.map.archive.string())), 0);
    context.ShowWholeMap();
    const ViewRect before = context.GetViewRect();
    GeoPoint centre;
    ASSERT_TRUE(context.ScreenToGeo((before.left + before.right) / 2,
                                    (before.top + before.bottom) / 2, centre));
    const f64 scale = context.GetScale();

    // The list place "Unplaced" has a name and no position.
    const std::vector<std::function<void(platform::Dialog&)>> steps = {
        [](platform::Dialog& dialog) {
            dialog.SetControl(ids::kType, platform::Utf8ToUtf16(std::to_string(
                                              dialog.FindItemExact(ids::kType, -1, u"Cafes"))));
        },
        [](platform::Dialog& dialog) { dialog.SetControl(ids::kQuery, u"Unplaced"); },
        [](platform::Dialog& dialog) { dialog.SetControl(ids::kAction, u"1"); },
    };
    std::size_t next = 0;
    display.SetModalFeed([&] {
        if (next == steps.size()) return false;
        if (platform::Dialog* dialog = platform::InnermostDialog()) steps[next](*dialog);
        ++next;
        display.PumpMessages();
        return true;
    });
    EXPECT_EQ(RunClassicFind(context, display.MainWindow()), FindAction::Highlight);
    display.SetModalFeed({});

    GeoPoint after;
    ASSERT_TRUE(context.ScreenToGeo((before.left + before.right) / 2,
                                    (before.top + before.bottom) / 2, after));
    EXPECT_EQ(after, centre);
    EXPECT_EQ(context.GetScale(), scale);
}

}  // namespace
}  // namespace mv::classic
