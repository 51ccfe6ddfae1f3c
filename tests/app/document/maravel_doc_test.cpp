// The document with its hooks recorded: what it hands the rest of the program.
#include "app/document/maravel_doc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/resources/command_ids.h"
#include "app/view/maravel_view.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "search/search_host.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

class DocumentHooksRecorded : public ::testing::Test {
protected:
    DocumentHooksRecorded()
        : display(platform::MakeHeadlessBackend(), {240, 320}),
          doc(Hooks()),
          view(doc, display.MainWindow(), false) {
        view.OnSize(240, 320);
        display.MainWindow().SetHandler(
            [this](platform::Window&, const platform::Message& m) { view.Handle(m); });
    }

    DocumentHooks Hooks() {
        DocumentHooks hooks;
        hooks.checkToolbarButton = [this](u32 command, bool checked) {
            calls.push_back("check " + std::to_string(command) + (checked ? " on" : " off"));
        };
        hooks.trackPopupMenu = [this](platform::Menu menu, platform::Point at) {
            calls.push_back("track " + std::to_string(at.x) + " " + std::to_string(at.y) + " " +
                            std::to_string(menu.Item(0).id));
        };
        return hooks;
    }
    std::u16string SampleMap() const {
        return platform::Utf8ToUtf16((platform::ProgramFolder() / "liechtenstein.qmf").string());
    }

    std::vector<std::string> calls;
    platform::Display display;
    MaravelDoc doc;
    MaravelView view;
};

TEST_F(DocumentHooksRecorded, TheSearchReadsTheDocumentsContext) {
    EXPECT_EQ(SearchHost::Instance().Context(), &doc.context);
}

TEST_F(DocumentHooksRecorded, TheCommandBarShowsTheFollowing) {
    doc.context.SetFollowGps(true, 0);
    doc.context.SetFollowGps(false, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"check 32801 on", "check 32801 off"}));
}

// In menu mode the right key opens the map menu at the view's corner instead of moving.
TEST_F(DocumentHooksRecorded, TheRightKeyOpensTheMapMenuInMenuMode) {
    ASSERT_TRUE(doc.OnOpenDocument(SampleMap()));
    GeoPoint before;
    ASSERT_TRUE(doc.context.ScreenToGeo(120, 160, before));
    calls.clear();
    doc.context.EnterMenuMode();
    EXPECT_FALSE(doc.context.OnRightKey(-32000, 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"track 0 0 32776"}));
    GeoPoint after;
    ASSERT_TRUE(doc.context.ScreenToGeo(120, 160, after));
    EXPECT_EQ(after.longitude, before.longitude);
    doc.context.LeaveMenuMode();
    calls.clear();
    doc.context.OnRightKey(-32000, 0);
    EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const std::string& call) {
        return call.starts_with("track");
    })) << "outside menu mode the key moves the view";
}

// The GPS thread chose another map of the atlas: the next paint loads it with its layers,
// drops the jams of the old one and applies them again, and gives auto-zoom back.
TEST_F(DocumentHooksRecorded, APaintLoadsTheAtlasMapThatTheGpsThreadChose) {
    const std::filesystem::path map = platform::ProgramFolder() / "liechtenstein.qmf";
    ASSERT_GE(doc.context.SelectDocuments(nullptr, std::span(&map, 1)), 0);
    ASSERT_EQ(doc.context.coverage.entries.size(), 1u);
    doc.context.SetAutoZoom(true);
    doc.context.jamsShown = true;
    doc.nextJamExpiry = 120000;
    view.jamsDue = 99;
    doc.context.coverage.chosen = 0;
    display.MainWindow().Invalidate();
    display.PumpMessages();
    EXPECT_EQ(doc.context.GetDocumentPath(), SampleMap());
    EXPECT_EQ(doc.context.coverage.chosen.load(), -1);
    EXPECT_EQ(doc.nextJamExpiry, 0u);
    EXPECT_EQ(view.jamsDue, 0);
    EXPECT_FALSE(doc.context.navigation.mapSwitching);
    EXPECT_TRUE(doc.context.autoZoom);
    EXPECT_TRUE(calls.empty());
    // Without a jams file beside the program the jams mode is still on.
    EXPECT_TRUE(doc.context.jamsShown);
}

// A map opened over the one shown keeps the view where the two overlap and moves it to the
// middle of the new map, at the same scale, where they do not; the first map is shown whole.
TEST_F(DocumentHooksRecorded, AnOpenedMapKeepsTheViewWhereItOverlaps) {
    ASSERT_TRUE(doc.OnOpenDocument(SampleMap()));
    const f64 whole = doc.context.GetScale();
    ASSERT_TRUE(doc.context.SetScale(20000));
    GeoPoint kept;
    ASSERT_TRUE(doc.context.ScreenToGeo(120, 160, kept));
    view.jamsDue = 99;
    ASSERT_TRUE(doc.OnOpenDocument(SampleMap()));
    GeoPoint centre;
    ASSERT_TRUE(doc.context.ScreenToGeo(120, 160, centre));
    EXPECT_NEAR(centre.latitude, kept.latitude, 1e-9);
    EXPECT_NEAR(centre.longitude, kept.longitude, 1e-9);
    EXPECT_EQ(view.jamsDue, 0);

    ASSERT_TRUE(doc.context.MoveToGeoPoint(0.0, 0.0));
    ASSERT_TRUE(doc.OnOpenDocument(SampleMap()));
    const auto& [north, west, south, east] = doc.context.catalog.extent;
    ASSERT_TRUE(doc.context.ScreenToGeo(120, 160, centre));
    EXPECT_NEAR(centre.latitude, (north + south) / 2, 1e-6);
    EXPECT_NEAR(centre.longitude, (west + east) / 2, 1e-6);
    EXPECT_DOUBLE_EQ(doc.context.GetScale(), 20000);
    EXPECT_NE(whole, 20000);
}

// The traffic worker asks the document who connects and which map is open, from the copy the
// user-interface thread last gave it.
TEST_F(DocumentHooksRecorded, TheTrafficWorkerTakesTheDocumentsSettingsAndMap) {
    ARIClient::ConnectionSettings connection;
    EXPECT_FALSE(doc.traffic.GetConnectionSettings(connection));
    doc.settings.login = u"user";
    doc.settings.password = u"pass";
    doc.settings.trafficServer = u"traffic.test";
    EXPECT_FALSE(doc.traffic.GetConnectionSettings(connection)) << "not taken yet";
    doc.traffic.Refresh();
    ASSERT_TRUE(doc.traffic.GetConnectionSettings(connection));
    EXPECT_EQ(connection.server, u"traffic.test");
    EXPECT_EQ(connection.port, 1966u);
    EXPECT_EQ(connection.login, u"user");
    EXPECT_EQ(connection.connectTimeoutSeconds, 60u);

    ARIClient::MapInfo info;
    EXPECT_FALSE(doc.traffic.GetMapInfo(info));
    test::TempDir folder;
    const std::filesystem::path map = folder.path() / "region.old.qmf";
    std::filesystem::copy_file(platform::ProgramFolder() / "liechtenstein.qmf", map);
    ASSERT_TRUE(doc.OnOpenDocument(platform::Utf8ToUtf16(map.string())));
    ASSERT_TRUE(doc.traffic.GetMapInfo(info));
    EXPECT_EQ(info.name, u"region");
    EXPECT_EQ(info.version, doc.context.catalog.version);
    EXPECT_EQ(doc.traffic.GetContext(), &doc.context);
}

}  // namespace
}  // namespace mv
