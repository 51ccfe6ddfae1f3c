// The Control, Router and GPS pages over a document without a map.
#include <gtest/gtest.h>

#include "app/headless_document.h"
#include "app/resources/settings_templates.h"
#include "app/settings_pages/settings_pages.h"
#include "app/settings_pages/shown_page.h"

namespace mv {
namespace {

using Buttons = DocumentSettings::Buttons;

TEST(ControlSettings, TheBoxesShowTheTapZonesAndOkAlwaysKeepsTheMenuZone) {
    using namespace control_page;
    const struct {
        u32 stored;
        std::vector<u32> checked;
        std::vector<u32> ticked;
        u32 written;
    } cases[] = {
        {252, {kFullScreen, kBookmarks, kFind, kZoom, kPosition}, {}, 128},
        {128 | 16 | 1, {kFullScreen, kInvisible}, {kFind, kZoom}, 128 | 64 | 4},
        {0, {}, {kPosition, kBookmarks}, 128 | 8 | 32},
    };
    for (const auto& c : cases) {
        test::HeadlessDocument headless;
        headless.doc.context.touchButtons = c.stored;
        test::ShownPage page(headless.display.MainWindow(), ControlSettingsPage(headless.doc));
        std::vector<u32> checked;
        for (const u32 id : {kFullScreen, kBookmarks, kFind, kZoom, kPosition, kInvisible}) {
            if (page.dialog.IsDlgButtonChecked(id)) checked.push_back(id);
            page.dialog.SetControl(id, u"0");
        }
        EXPECT_EQ(checked, c.checked) << c.stored;
        for (const u32 id : c.ticked)
            page.dialog.SetControl(id, u"1");
        EXPECT_TRUE(page.Ok());
        EXPECT_EQ(headless.doc.context.touchButtons, c.written) << c.stored;
    }
}

TEST(ControlSettings, TheOperationListNamesEachKeyAndFollowsUseButtons) {
    using namespace control_page;
    test::HeadlessDocument headless;
    headless.doc.settings.keys.commands[0] = 0xC1;
    headless.doc.settings.keys.joystick[0] = 13;
    headless.doc.settings.hardwareButtons = Buttons::kNotRequested;
    test::ShownPage page(headless.display.MainWindow(), ControlSettingsPage(headless.doc));
    platform::Dialog& d = page.dialog;
    EXPECT_FALSE(d.IsDlgButtonChecked(kUseButtons));
    EXPECT_FALSE(d.IsDlgItemEnabled(kOperation));
    ASSERT_EQ(d.ComboCount(kOperation), 22);
    EXPECT_EQ(d.GetComboItem(kOperation, 0)->text, u"<Select...>");
    EXPECT_EQ(d.GetComboItem(kOperation, 1)->text, u"Zoom In [C1]");
    EXPECT_EQ(d.GetComboItem(kOperation, 2)->text, u"Zoom Out");
    EXPECT_EQ(d.GetComboItem(kOperation, 21)->text, u"Cursor [Action]");
    d.SetControl(kUseButtons, u"1");
    EXPECT_TRUE(d.IsDlgItemEnabled(kOperation));
    EXPECT_TRUE(page.Ok());
    EXPECT_EQ(headless.doc.settings.hardwareButtons, Buttons::kTaken);
}

TEST(ControlSettings, UntickingButtonsNeverTakenForgetsTheRequest) {
    test::HeadlessDocument headless;
    headless.doc.settings.hardwareButtons = Buttons::kRequested;
    test::ShownPage page(headless.display.MainWindow(), ControlSettingsPage(headless.doc));
    page.dialog.SetControl(control_page::kUseButtons, u"0");
    EXPECT_TRUE(page.Ok());
    EXPECT_EQ(headless.doc.settings.hardwareButtons, Buttons::kNotRequested);
}

TEST(RouterSettings, StoredValuesWithoutItemsAreKeptAndTheTypeRadioSetsTheFlags) {
    using namespace router_page;
    test::HeadlessDocument headless;
    AppContext& context = headless.doc.context;
    context.toleranceLevel = 9;
    context.panelStyle = 3;
    context.warnTime = 8;
    test::ShownPage page(headless.display.MainWindow(), RouterSettingsPage(headless.doc));
    for (const u32 list : {kRerouteDistance, kPanelStyle, kWarningTime})
        EXPECT_EQ(page.dialog.ComboSelection(list), -1) << list;
    EXPECT_TRUE(page.dialog.IsDlgButtonChecked(kOptimal));
    EXPECT_EQ(page.dialog.GetComboItem(kRerouteDistance, 6)->text, u"500 m");
    page.dialog.SetControl(kPedestrian, u"1");
    page.dialog.SetControl(kWarnNewRoute, u"1");
    EXPECT_TRUE(page.Ok());
    EXPECT_EQ(context.toleranceLevel, 9);
    EXPECT_EQ(context.panelStyle, 3);
    EXPECT_EQ(context.warnTime, 8);
    EXPECT_EQ(context.warnNewRoute, 1);
    EXPECT_EQ(context.routeOption1 + context.routeOption2 + context.routeOption3, 3);
    // No route ends: nothing is sought.
    EXPECT_TRUE(headless.boxes.empty());
}

TEST(GpsSettings, ThePortIsChangedOnlyWhileTheReceiverIsOff) {
    using namespace gps_page;
    for (const bool running : {false, true}) {
        test::HeadlessDocument headless;
        AppContext& context = headless.doc.context;
        context.comPort = 3;
        context.baudIndex = 4;
        context.navigation.receiverRunning = running;
        test::ShownPage page(headless.display.MainWindow(), GpsSettingsPage(headless.doc));
        EXPECT_EQ(page.dialog.ComboSelection(kPort), 3);
        EXPECT_EQ(page.dialog.ComboSelection(kSpeed), 3);
        EXPECT_EQ(page.dialog.GetComboItem(kPort, 19)->text, u"COM19:");
        for (const u32 id : {kPort, kSpeed, kBluetooth, kRestart})
            EXPECT_EQ(page.dialog.IsDlgItemEnabled(id), !running) << id;
        EXPECT_TRUE(page.dialog.IsDlgItemEnabled(kCourseUp));
        page.dialog.SetControl(kPort, u"5");
        page.dialog.SetControl(kSpeed, u"7");
        page.dialog.SetControl(kBluetooth, u"1");
        EXPECT_TRUE(page.Ok());
        EXPECT_EQ(context.comPort, running ? 3 : 5);
        EXPECT_EQ(context.baudIndex, running ? 4 : 8);
        EXPECT_EQ(context.useBluetooth, !running);
        context.navigation.receiverRunning = false;
    }
}

}  // namespace
}  // namespace mv
