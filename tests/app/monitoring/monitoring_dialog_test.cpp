// The Monitoring dialog on a headless screen over a document whose monitoring client talks to
// the test server: the check box and the lists as the client stands, what OK, Cancel, Refresh
// and Show on map do to the worker and the store, and how the dialog looks in both languages.
#include "app/monitoring/monitoring_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/headless_document.h"
#include "app/resources/monitoring_templates.h"
#include "app/shell/ui_code_page.h"
#include "platform/locks/lock_guard.h"
#include "platform/widgets/dialogs/dialog_box.h"
#include "support/file_contents.h"
#include "support/golden_image.h"
#include "support/test_net_server.h"

namespace mv {
namespace {

using namespace monitoring_dialog;
using Piece = std::function<void(platform::Dialog& dialog)>;

constexpr const char* kServerTargets =
    R"({"targets":[{"id":7,"name":"Car","points":[[9.52,47.14,"2013-06-01T09:00:00Z"]]},)"
    R"({"id":9,"name":"Bus","points":[]}]})";

// A stored track without points.
MonitoringStoredTrack Stored(u32 id, std::u16string name, bool shown = false) {
    MonitoringStoredTrack track;
    track.id = id;
    track.name = std::move(name);
    track.shown = shown;
    return track;
}

// The document, logged in to the test server (started with `faults`) or, without a server, to a
// port where nobody listens; the dialog runs over it with its loop fed one piece at a time.
class MonitoringDialogRun : public testing::Test {
protected:
    void Serve(std::vector<std::string> faults = {}) {
        server.reset();
        server.emplace(std::move(faults));
        Configure(static_cast<u32>(server->netserver.port()));
    }
    void Configure(u32 port, u32 interval = 0, u32 length = 0) {
        s.doc.settings.login = u"user";
        s.doc.settings.password = u"secret";
        s.doc.monitoringHost.Refresh();
        MonitoringSettings settings = s.doc.monitoring.Settings();
        settings.server = u"127.0.0.1";
        settings.port = port;
        settings.connectTimeoutSeconds = 5;
        settings.attempts = 0;
        settings.intervalSeconds = interval;
        settings.lengthMinutes = length;
        s.doc.monitoring.SetSettings(settings);
    }
    void Store(std::vector<MonitoringStoredTrack> tracks) {
        const platform::LockGuard guard(s.doc.monitoring.StoreLock());
        s.doc.monitoring.Store() = std::move(tracks);
    }
    std::vector<MonitoringStoredTrack> Kept() {
        const platform::LockGuard guard(s.doc.monitoring.StoreLock());
        return s.doc.monitoring.Store();
    }
    // Runs the dialog, each piece on it in turn and its messages handled after.
    i32 Run(std::vector<Piece> pieces) {
        std::size_t next = 0;
        s.display.SetModalFeed([&] {
            platform::Dialog* dialog = platform::InnermostDialog();
            if (next == pieces.size() || dialog == nullptr) return false;
            pieces[next++](*dialog);
            s.display.PumpMessages();
            return true;
        });
        const i32 result = MonitoringDialog(s.doc).DoModal();
        s.display.SetModalFeed({});
        return result;
    }
    static void Ok(platform::Dialog& dialog) { dialog.Command(platform::kIdOk); }
    static void Cancel(platform::Dialog& dialog) { dialog.Command(platform::kIdCancel); }
    // The list's items as "ID TEXT".
    static std::vector<std::string> Listed(platform::Dialog& dialog) {
        std::vector<std::string> items;
        for (i32 row = 0; row < dialog.ComboCount(kTargets); ++row) {
            const platform::ComboItem item = *dialog.GetComboItem(kTargets, row);
            items.push_back(std::to_string(item.data) + " " + platform::Utf16ToUtf8(item.text));
        }
        return items;
    }

    // The test server in a folder of its own, serving kServerTargets.
    struct Served {
        explicit Served(std::vector<std::string> faults)
            : netserver(Written(folder.path()), WithTargets(folder.path(), std::move(faults))) {}
        static const std::filesystem::path& Written(const std::filesystem::path& folder) {
            test::WriteFile(folder / "targets.json", kServerTargets);
            return folder;
        }
        static std::vector<std::string> WithTargets(const std::filesystem::path& folder,
                                                    std::vector<std::string> faults) {
            faults.insert(faults.begin(), {"--targets", (folder / "targets.json").string()});
            return faults;
        }
        test::TempDir folder;
        test::TestNetServer netserver;
    };
    std::optional<Served> server;
    test::HeadlessDocument s;
};

TEST_F(MonitoringDialogRun, TheCheckBoxIsTickedOnlyWhileMonitoringRuns) {
    const struct {
        const char* state;
        std::function<void(MonitoringClient&)> make;
        bool ticked;
    } cases[] = {
        {"running", [](MonitoringClient& client) { client.Start(false); }, true},
        {"stopping",
         [](MonitoringClient& client) {
             client.Start(false);
             client.Stop(false);
         },
         false},
        {"stopped", [](MonitoringClient&) {}, false},
    };
    Configure(1);
    for (const auto& c : cases) {
        c.make(s.doc.monitoring);
        bool ticked = !c.ticked;
        Run({[&](platform::Dialog& dialog) { ticked = dialog.IsDlgButtonChecked(kEnabled); },
             Cancel});
        EXPECT_EQ(ticked, c.ticked) << c.state;
        s.doc.monitoring.Stop(true);
    }
}

TEST_F(MonitoringDialogRun, AnIntervalNoItemHoldsSelectsNoneAndOkStoresNone) {
    Configure(1, 120, 60);
    i32 interval = 0;
    i32 length = 0;
    Run({[&](platform::Dialog& dialog) {
             interval = dialog.ComboSelection(kInterval);
             length = dialog.ComboSelection(kTrackLength);
         },
         Ok});
    EXPECT_EQ(interval, -1);
    EXPECT_EQ(length, 6) << "1 hour";
    EXPECT_EQ(s.doc.monitoring.Settings().intervalSeconds, 0u);
    EXPECT_EQ(s.doc.monitoring.Settings().lengthMinutes, 60u);
    EXPECT_FALSE(s.doc.monitoring.Running());
}

// The list selects the last shown track; with nothing changed OK neither clears the other's
// flag nor starts or stops the worker.
TEST_F(MonitoringDialogRun, OkWithNothingChangedStartsStopsAndShowsNothing) {
    Configure(1);
    for (const bool running : {true, false}) {
        if (running) s.doc.monitoring.Start(false);
        Store({Stored(3, u"Car", true), Stored(5, u"Bus", true)});
        i32 selected = -1;
        EXPECT_EQ(
            Run({[&](platform::Dialog& dialog) { selected = dialog.ComboSelection(kTargets); },
                 Ok}),
            static_cast<i32>(platform::kIdOk));
        EXPECT_EQ(selected, 0) << "Bus";
        EXPECT_EQ(s.doc.monitoring.Running(), running);
        const std::vector<MonitoringStoredTrack> stored = Kept();
        EXPECT_TRUE(stored[0].shown && stored[1].shown) << running;
        s.doc.monitoring.Stop(true);
    }
}

// The worker, woken, waits for the network lock the test holds: OK stops it without waiting
// for it, or the dialog would never end.
TEST_F(MonitoringDialogRun, UntickingAndOkStopsTheWorkerWithoutWaiting) {
    Configure(1);
    s.doc.context.SetNetworkBusy(true);
    s.doc.monitoring.Start(true);
    Run({[](platform::Dialog& dialog) { dialog.SetControl(kEnabled, u"0"); }, Ok});
    EXPECT_FALSE(s.doc.monitoring.Running());
    s.doc.context.SetNetworkBusy(false);
    s.doc.monitoring.Stop(true);
}

TEST_F(MonitoringDialogRun, ShowOnMapWithAnEmptyTrackSaysSoAndStaysOpenWithMonitoringOn) {
    Serve();
    Store({Stored(9, u"Bus")});
    bool open = false;
    bool ticked = false;
    bool running = false;
    const i32 result = Run({[](platform::Dialog& dialog) {
                                dialog.SetControl(kTargets, u"0");
                                platform::QueueMessageBoxAnswer(platform::kMessageBoxAnswerOk);
                                dialog.Press(kShowOnMap);
                            },
                            [&](platform::Dialog& dialog) {
                                open = !dialog.Ended();
                                ticked = dialog.IsDlgButtonChecked(kEnabled);
                                running = s.doc.monitoring.Running();
                            },
                            Cancel});
    EXPECT_EQ(result, static_cast<i32>(platform::kIdCancel));
    EXPECT_TRUE(open && ticked && running);
    EXPECT_EQ(s.boxes, std::vector<std::u16string>{u"For the chosen target there are no data."});
    EXPECT_TRUE(s.doc.monitoring.Running()) << "Cancel leaves the worker Show on map started";
    EXPECT_TRUE(Kept()[0].shown);
}

TEST_F(MonitoringDialogRun, TwoTargetsOfOneNameAreListedEachWithItsId) {
    Configure(1);
    Store({Stored(3, u"Car"), Stored(5, u"Car")});
    std::vector<std::string> listed;
    Run({[&](platform::Dialog& dialog) {
             listed = Listed(dialog);
             dialog.SetControl(kTargets, u"1");
         },
         Ok});
    EXPECT_EQ(listed, (std::vector<std::string>{"3 Car", "5 Car"}));
    const std::vector<MonitoringStoredTrack> stored = Kept();
    EXPECT_FALSE(stored[0].shown);
    EXPECT_TRUE(stored[1].shown);
}

// A target added to the store behind the dialog's back shows whether the list was filled again.
TEST_F(MonitoringDialogRun, RefreshFillsTheListAgainUnlessTheAnswerWasUnreadable) {
    const struct {
        const char* what;
        std::vector<std::string> faults;
        bool served;
        std::vector<std::u16string> boxes;
        std::vector<std::string> listed;
    } cases[] = {
        {"the server's targets", {}, true, {}, {"9 Bus", "7 Car"}},
        {"no server", {}, false, {u"Connect to server failed."}, {"4 Added", "3 Old"}},
        {"no access",
         {"--fault", "answer=7"},
         true,
         {u"You have not included service."},
         {"4 Added", "3 Old"}},
        {"an unreadable list", {"--fault", "count-over"}, true, {u"Error. Try later"}, {"3 Old"}},
    };
    for (const auto& c : cases) {
        server.reset();
        if (c.served) {
            Serve(c.faults);
        } else {
            Configure(1);
        }
        Store({Stored(3, u"Old")});
        s.boxes.clear();
        std::vector<std::string> listed;
        Run({[&](platform::Dialog& dialog) {
                 {
                     const platform::LockGuard guard(s.doc.monitoring.StoreLock());
                     s.doc.monitoring.Store().push_back(Stored(4, u"Added"));
                 }
                 if (!c.boxes.empty())
                     platform::QueueMessageBoxAnswer(platform::kMessageBoxAnswerOk);
                 dialog.Press(kRefresh);
                 listed = Listed(dialog);
             },
             Cancel});
        EXPECT_EQ(s.boxes, c.boxes) << c.what;
        EXPECT_EQ(listed, c.listed) << c.what;
    }
}

TEST_F(MonitoringDialogRun, LooksAsBeforeInBothLanguages) {
    Configure(1, 300, 60);
    Store({Stored(7, u"Car", true), Stored(9, u"Автобус"), Stored(4, u"Taxi")});
    for (const i32 codePage : {kEnglishCodePage, kRussianCodePage}) {
        SetUiCodePage(codePage);
        const std::string name = std::string("monitoring_dialog_240x320_") +
                                 (codePage == kRussianCodePage ? "ru" : "en");
        Run({[&](platform::Dialog&) {
                 EXPECT_TRUE(
                     test::MatchesGolden(s.display.GetScreen().Pixels(), MARAVEL_GOLDEN_DIR, name));
             },
             Cancel});
    }
    SetUiCodePage(kEnglishCodePage);
}

}  // namespace
}  // namespace mv
