// The document's commands and how their menu items show, on the sample map.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "app/headless_document.h"
#include "app/resources/command_ids.h"
#include "app/shell/ui_code_page.h"
#include "support/file_contents.h"
#include "support/manual_clock.h"
#include "support/scoped_env.h"

namespace mv {
namespace {

constexpr u32 kPortConfigured = 32811;

class DocumentCommands : public ::testing::Test {
protected:
    DocumentCommands() { SetUiCodePage(kEnglishCodePage); }

    bool Enabled(u32 id) { return s.doc.CommandState(id).enabled; }
    bool Checked(u32 id) { return s.doc.CommandState(id).checked.value_or(false); }

    // Set by a test that runs on it; it goes after the document, whose threads may still look at
    // the clock as the document goes.
    std::optional<test::ManualClock> clock;
    test::HeadlessDocument s;
};

TEST_F(DocumentCommands, TheScalePresetsSetTheirDenominators) {
    ASSERT_TRUE(s.OpenSampleMap());
    const struct {
        u32 id;
        f64 scale;
    } cases[] = {
        {32780, 1000}, {32782, 5000}, {32790, 250000}, {32796, 10000000}, {32797, 250000000}};
    for (const auto& c : cases) {
        ASSERT_TRUE(MaravelDoc::TakesCommand(c.id));
        s.doc.OnCommand(c.id);
        EXPECT_EQ(s.doc.context.GetScale(), c.scale) << c.id;
    }
}

TEST_F(DocumentCommands, TogglesFlipTheirStateAndTheItemsCheckFollows) {
    ASSERT_TRUE(s.OpenSampleMap());
    AppContext& context = s.doc.context;
    const struct {
        u32 id;
        std::function<bool()> on;
    } cases[] = {
        {kCommandSelectViewByStylus, [&] { return s.doc.settings.stylusSelect; }},
        {kCommandTrafficSpeed, [&] { return (context.roadEditBits & 4) != 0; }},
        {kCommandOneWay, [&] { return (context.roadEditBits & 1) != 0; }},
        {kCommandNoTurn, [&] { return (context.roadEditBits & 2) != 0; }},
        {kCommandAutoZoom, [&] { return context.autoZoom; }},
        {kCommandNightPalette, [&] { return context.Palette().night; }},
    };
    for (const auto& c : cases) {
        const bool before = c.on();
        EXPECT_EQ(Checked(c.id), before) << c.id;
        s.doc.OnCommand(c.id);
        EXPECT_NE(c.on(), before) << c.id;
        EXPECT_EQ(Checked(c.id), !before) << c.id;
        s.doc.OnCommand(c.id);
        EXPECT_EQ(c.on(), before) << c.id;
    }
}

// The items ask the screen-mode byte, not whether the perspective is shown.
TEST_F(DocumentCommands, MapAndPerspectiveAreCheckedByTheScreenMode) {
    ASSERT_TRUE(s.OpenSampleMap());
    s.doc.OnCommand(kCommandPerspective);
    EXPECT_EQ(s.doc.context.screenMode, 2);
    EXPECT_TRUE(Checked(kCommandPerspective));
    EXPECT_FALSE(Checked(kCommandScreenMap));
    s.doc.context.screenMode = 1;
    EXPECT_TRUE(Checked(kCommandPerspective));
    s.doc.OnCommand(kCommandScreenMap);
    EXPECT_EQ(s.doc.context.screenMode, 0);
    EXPECT_TRUE(Checked(kCommandScreenMap));
    EXPECT_FALSE(Checked(kCommandPerspective));
}

TEST_F(DocumentCommands, ItemsAreGreyedUntilWhatTheyNeedIsThere) {
    AppContext& context = s.doc.context;
    EXPECT_FALSE(Enabled(kCommandOverview));
    EXPECT_FALSE(Enabled(kCommandFind));
    ASSERT_TRUE(s.OpenSampleMap());
    EXPECT_TRUE(Enabled(kCommandOverview));
    EXPECT_TRUE(Enabled(kCommandFind));

    for (const u32 id : {kCommandGps, kCommandPosition, kCommandWriteTrack, kPortConfigured})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Checked(kPortConfigured));
    context.comPort = 1;
    for (const u32 id : {kCommandGps, kCommandPosition, kCommandWriteTrack, kPortConfigured})
        EXPECT_TRUE(Enabled(id)) << id;

    EXPECT_FALSE(Enabled(kCommandRouteOverview));
    EXPECT_FALSE(Enabled(kCommandRouteRemove));
    context.SetRouteStart(context.catalog.extent[0], context.catalog.extent[1], kNoHeading);
    EXPECT_TRUE(Enabled(kCommandRouteOverview));
    EXPECT_TRUE(Enabled(kCommandRouteRemove));
    s.doc.OnCommand(kCommandRouteRemove);
    EXPECT_FALSE(context.GetRouteStart(nullptr));

    EXPECT_FALSE(Enabled(kCommandBookmarks));
    EXPECT_FALSE(Enabled(kCommandHighlightOff));
    context.AddBookmark(0.8, 0.16);
    EXPECT_TRUE(Enabled(kCommandBookmarks));
    context.AddMark(0.8, 0.16, std::nullopt);
    EXPECT_TRUE(Enabled(kCommandHighlightOff));
    s.doc.OnCommand(kCommandHighlightOff);
    EXPECT_FALSE(Enabled(kCommandHighlightOff));
}

TEST_F(DocumentCommands, TrafficEditsNeedUnsavedEditsOnALoadedRoutingChart) {
    ASSERT_TRUE(s.OpenSampleMap());
    s.doc.modified = true;
    ASSERT_NE(s.doc.context.LoadRoutingChart(), nullptr);
    EXPECT_TRUE(Enabled(kCommandTrafficReset));
    EXPECT_TRUE(Enabled(kCommandTrafficSave));
    EXPECT_FALSE(Enabled(kCommandJams)) << "jams wait for the edits to be saved or dropped";
    s.doc.modified = false;
    EXPECT_FALSE(Enabled(kCommandTrafficReset));
    EXPECT_TRUE(Enabled(kCommandJams));
}

// An update running greys it too (the update cycle's tests).
TEST_F(DocumentCommands, UpdateNeedsAPeriodAndALogin) {
    test::HeadlessDocument t;
    const auto enabled = [&t] { return t.doc.CommandState(kCommandUpdate).enabled; };
    EXPECT_FALSE(enabled());
    t.doc.context.sendTrafficPeriod = 5;
    EXPECT_FALSE(enabled());
    t.doc.settings.login = u"user";
    EXPECT_TRUE(enabled());
}

TEST_F(DocumentCommands, NorthUpTurnsTheMapBackAboutTheMiddleOfTheView) {
    ASSERT_TRUE(s.OpenSampleMap());
    EXPECT_FALSE(Enabled(kCommandOrientNorth));
    const IntPoint centre = ViewCentre(s.doc.context.GetViewRect());
    ASSERT_TRUE(s.doc.context.SetRotation(centre.x, centre.y, 0.5));
    GeoPoint before;
    ASSERT_TRUE(s.doc.context.ScreenToGeo(centre.x, centre.y, before));
    EXPECT_TRUE(Enabled(kCommandOrientNorth));
    s.doc.OnCommand(kCommandOrientNorth);
    EXPECT_EQ(s.doc.context.Projection().RotationDeg(), 0);
    GeoPoint after;
    ASSERT_TRUE(s.doc.context.ScreenToGeo(centre.x, centre.y, after));
    EXPECT_NEAR(after.latitude, before.latitude, 1e-7);
    EXPECT_NEAR(after.longitude, before.longitude, 1e-7);
}

TEST_F(DocumentCommands, WriteTrackTogglesTheLogAndSaysWhichWithAPortOnly) {
    s.doc.OnCommand(kCommandWriteTrack);
    EXPECT_FALSE(s.doc.context.TrackLogOpen());
    EXPECT_TRUE(s.boxes.empty());
    s.doc.context.comPort = 1;
    s.doc.OnCommand(kCommandWriteTrack);
    EXPECT_TRUE(Checked(kCommandWriteTrack));
    s.doc.OnCommand(kCommandWriteTrack);
    EXPECT_FALSE(Checked(kCommandWriteTrack));
    EXPECT_EQ(s.boxes, (std::vector<std::u16string>{u"Write Track On", u"Write Track Off"}));
}

TEST_F(DocumentCommands, TheProgramsStopClosesTheTrackLogKeepingItsLinesWithoutAMark) {
    clock.emplace();
    s.doc.context.comPort = 1;
    s.doc.OnCommand(kCommandWriteTrack);
    ASSERT_TRUE(s.doc.context.TrackLogOpen());
    s.doc.Stop();
    EXPECT_FALSE(s.doc.context.TrackLogOpen());
    EXPECT_EQ(test::ReadFile(s.folder.path() / "gps.log"), "#user started 2007.11.03 14:05:09\n");
}

// The login and password the monitoring exchanges log in with, as "LOGIN:PASSWORD".
std::u16string MonitoringLogin(MaravelDoc& doc) {
    std::u16string login, password;
    bool hold = false;
    doc.monitoringHost.GetServiceLogin(login, password, hold);
    return login + u":" + password;
}

TEST_F(DocumentCommands, MonitoringAsksForTheLoginFirst) {
    i32 runs = 0;
    s.doc.dialogs.monitoring = [&runs] { ++runs; };
    s.doc.settings.login = u"user";
    s.doc.OnCommand(kCommandMonitoring);
    EXPECT_EQ(runs, 0);
    ASSERT_EQ(s.boxes.size(), 1u);
    EXPECT_EQ(s.boxes[0], u"Fill Login and Password in the Settings (Traffic Service tab)!");
    s.doc.settings.password = u"secret";
    s.doc.OnCommand(kCommandMonitoring);
    EXPECT_EQ(runs, 1);
    // Its exchanges log in as the settings say now, not as they said when the document began.
    EXPECT_EQ(MonitoringLogin(s.doc), u"user:secret");
}

// The traffic page keeps the one login of the services: a worker that runs on is handed it once
// the sheet has closed, however it closed.
TEST_F(DocumentCommands, TheSettingsSheetHandsTheMonitoringWorkerTheLogin) {
    s.doc.settings.login = u"user";
    s.doc.settings.password = u"secret";
    s.doc.OnCommand(kCommandSettings);
    EXPECT_EQ(MonitoringLogin(s.doc), u"user:secret");
}

// A box takes the frame out of full screen on systems older than 5, so the document puts it
// back; newer systems keep it.
TEST(DocumentMessages, ABoxGivesFullScreenBackOnSystemFourOnly) {
    for (const char* major : {"4", "5"}) {
        const test::ScopedEnv system("MARAVEL_OSMAJOR", major);
        i32 restored = 0;
        DocumentHooks hooks;
        hooks.isFullScreen = [] { return true; };
        hooks.setFullScreen = [&restored](bool on) { restored += on ? 1 : 0; };
        test::HeadlessDocument s(std::move(hooks));
        platform::QueueMessageBoxAnswer(platform::kMessageBoxAnswerOk);
        s.doc.ShowMessage(u"text", platform::kMessageBoxOk);
        EXPECT_EQ(restored, std::string(major) == "4" ? 1 : 0) << major;
    }
}

}  // namespace
}  // namespace mv
