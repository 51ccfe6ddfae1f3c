#include <gtest/gtest.h>

#include "app/headless_document.h"
#include "app/resources/command_ids.h"
#include "app/resources/settings_templates.h"
#include "app/settings_pages/settings_pages.h"
#include "app/settings_pages/shown_page.h"

namespace mv {
namespace {

using namespace traffic_page;

TEST(TrafficSettings, PeriodsWithoutItemsShowNoSelectionAndOkKeepsThem) {
    test::HeadlessDocument headless;
    headless.doc.context.SetSendTrafficPeriod(10);
    headless.doc.settings.updatePeriod = 20;
    test::ShownPage page(headless.display.MainWindow(), TrafficSettingsPage(headless.doc));
    EXPECT_EQ(page.dialog.ComboSelection(kSendPeriod), -1);
    EXPECT_EQ(page.dialog.ComboSelection(kUpdatePeriod), -1);
    EXPECT_TRUE(page.dialog.IsDlgItemEnabled(kUpdatePeriod));
    EXPECT_TRUE(page.Ok());
    EXPECT_EQ(headless.doc.context.sendTrafficPeriod, 10);
    EXPECT_EQ(headless.doc.settings.updatePeriod, 20);
}

TEST(TrafficSettings, NeverSendingTurnsTheUpdatesAndTheJamsOff) {
    test::HeadlessDocument headless;
    headless.doc.context.SetSendTrafficPeriod(2);
    headless.doc.settings.updatePeriod = 15;
    test::ShownPage page(headless.display.MainWindow(), TrafficSettingsPage(headless.doc));
    EXPECT_EQ(page.dialog.ComboSelection(kSendPeriod), 2);
    EXPECT_EQ(page.dialog.ComboSelection(kUpdatePeriod), 3);
    page.dialog.SetControl(kSendPeriod, u"0");
    EXPECT_FALSE(page.dialog.IsDlgItemEnabled(kUpdatePeriod));
    EXPECT_FALSE(page.dialog.IsDlgItemEnabled(kJamSuspicion));
    EXPECT_EQ(page.dialog.ComboSelection(kUpdatePeriod), 0);
    page.dialog.SetControl(kSendPeriod, u"4");
    EXPECT_TRUE(page.dialog.IsDlgItemEnabled(kUpdatePeriod));
    page.dialog.SetControl(kSendPeriod, u"0");
    EXPECT_TRUE(page.Ok());
    EXPECT_EQ(headless.doc.context.sendTrafficPeriod, 0);
    EXPECT_EQ(headless.doc.settings.updatePeriod, 0);
}

TEST(TrafficSettings, ANewUpdatePeriodArmsTheUpdateTimerAtOnceWhileTheReceiverRuns) {
    for (const bool running : {false, true}) {
        test::HeadlessDocument headless;
        headless.doc.context.SetSendTrafficPeriod(1);
        headless.doc.context.navigation.receiverRunning = running;
        test::ShownPage page(headless.display.MainWindow(), TrafficSettingsPage(headless.doc));
        page.dialog.SetControl(kUpdatePeriod, u"2");
        EXPECT_TRUE(page.Ok());
        EXPECT_EQ(headless.doc.settings.updatePeriod, 10);
        EXPECT_EQ(headless.display.MainWindow().HasTimer(kUpdateTimer), running);
        EXPECT_EQ(headless.view.updateDue != 0, running);
        headless.doc.context.navigation.receiverRunning = false;
    }
}

TEST(TrafficSettings, ALoginThatTheStoredValueCannotHoldIsRefused) {
    const std::u16string long63(63, u'a');
    const struct {
        const char* what;
        std::u16string login;
        std::u16string password;
        bool taken;
    } cases[] = {
        {"plain", u"driver", u"secret", true},
        {"a bar in the login", u"dri|ver", u"secret", false},
        {"a bar in the password", u"driver", u"se|cret", true},
        {"127 bytes in all", long63, long63, true},
        {"128 bytes in all", long63 + u"a", long63, false},
    };
    for (const auto& c : cases) {
        test::HeadlessDocument headless;
        headless.doc.settings.login = u"old";
        test::ShownPage page(headless.display.MainWindow(), TrafficSettingsPage(headless.doc));
        EXPECT_EQ(page.dialog.GetDlgItemText(kLogin), u"old");
        page.dialog.SetControl(kLogin, c.login);
        page.dialog.SetControl(kPassword, c.password);
        EXPECT_EQ(page.Ok(), c.taken) << c.what;
        EXPECT_EQ(headless.doc.settings.login, c.taken ? c.login : u"old") << c.what;
        EXPECT_EQ(headless.boxes.size(), c.taken ? 0u : 1u) << c.what;
    }
}

TEST(TrafficSettings, CancelKeepsTheLoginAndThePeriods) {
    test::HeadlessDocument headless;
    headless.doc.context.SetSendTrafficPeriod(1);
    test::ShownPage page(headless.display.MainWindow(), TrafficSettingsPage(headless.doc));
    page.dialog.SetControl(kLogin, u"someone");
    page.dialog.SetControl(kSendPeriod, u"5");
    page.Cancel();
    EXPECT_EQ(headless.doc.settings.login, u"");
    EXPECT_EQ(headless.doc.context.sendTrafficPeriod, 1);
}

}  // namespace
}  // namespace mv
