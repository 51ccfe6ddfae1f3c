// The update cycle on a fake exchange: what the background check sends and hands to the paint,
// when its timer is armed, how a failure is told, and the receiver left alone while it talks.
#include "app/document/services/update_cycle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/document/maravel_doc.h"
#include "app/view/maravel_view.h"
#include "platform/files/program_folder.h"
#include "platform/ports/scripted_serial_port.h"
#include "platform/threads/event.h"
#include "platform/time/calendar.h"
#include "platform/widgets/dialogs/message_box.h"
#include "platform/widgets/dialogs/toasts.h"
#include "support/wait_until_done.h"

namespace mv {
namespace {

using namespace std::chrono_literals;

// An exchange that answers `result` with `notes`, and while `hold` is set waits to be released.
struct FakeUpdateExchange {
    u32 result = 0;
    std::vector<std::u16string> notes;
    bool hold = false;
    platform::Event entered{platform::EventReset::kManual};
    platform::Event release{platform::EventReset::kManual};
    std::atomic<int> calls{0};
    // What the last check sent; read once the check has ended.
    UpdateCheckRequest sent;

    UpdateCheck Check() {
        return [this](const UpdateCheckRequest& request, std::vector<std::u16string>& received) {
            sent = request;
            ++calls;
            entered.Set();
            if (hold) release.Wait();
            received.insert(received.end(), notes.begin(), notes.end());
            return result;
        };
    }
};

class UpdateCycleOnFakes : public ::testing::Test {
protected:
    UpdateCycleOnFakes()
        : display(platform::MakeHeadlessBackend(), {240, 320}),
          view(doc, display.MainWindow(), false) {
        view.OnSize(240, 320);
        SetUpdateCheck(exchange.Check());
    }
    ~UpdateCycleOnFakes() override {
        exchange.release.Set();
        doc.Stop();
        SetUpdateCheck({});
        platform::SetMessageBoxObserver({});
    }

    // The background check started, and a paint took its result, as `taken` tells. The result
    // comes a little after the check stops being busy, however long the machine takes for it.
    void WaitForTheResult(const std::function<bool()>& taken) {
        ASSERT_TRUE(exchange.entered.Wait(5000ms));
        EXPECT_TRUE(test::WaitUntilDone([&] {
            doc.OnUpdateDone();
            return taken();
        }));
    }

    // The receiver running on a port that stays silent; the opens counted.
    void StartReceiver() {
        doc.context.openPort = [this](std::string_view, int&) {
            ++opens;
            return std::make_shared<platform::ScriptedSerialPort>();
        };
        doc.context.comPort = 1;
        ASSERT_TRUE(doc.context.GpsOn());
    }

    FakeUpdateExchange exchange;
    platform::Display display;
    MaravelDoc doc;
    MaravelView view;
    std::atomic<int> opens{0};
};

TEST_F(UpdateCycleOnFakes, ABackgroundCheckSendsTheSettingsAndItsJamsReachThePaint) {
    ASSERT_EQ(doc.Open(platform::ProgramFolder() / "liechtenstein.qmf", 240, 320), 0);
    doc.settings.updateServer = u"update.test";
    doc.settings.login = u"user";
    doc.settings.password = u"secret";
    exchange.result = kUpdateSavedJams | kUpdateSavedCorrections;
    exchange.notes = {u"Two\r\nlines"};
    doc.StartUpdateTimer(0);
    // Both bits apply the jams file only: the jams mode comes on (there is no file to apply).
    WaitForTheResult([&] { return doc.context.jamsShown; });
    EXPECT_EQ(exchange.sent.server, u"update.test");
    EXPECT_EQ(exchange.sent.login, u"user");
    EXPECT_FALSE(exchange.sent.interactive);
    EXPECT_EQ(exchange.sent.mapPath, doc.context.GetDocumentPath());
    const std::vector<platform::Toast> shown = platform::DeviceToasts().Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(platform::ToastBodyLines(shown[0].htmlBody),
              (std::vector<std::u16string>{u"Two", u"lines"}));
}

// New corrections alone give the road graph back its corrected state and leave the jams off.
TEST_F(UpdateCycleOnFakes, NewCorrectionsAloneLeaveTheJamsOff) {
    ASSERT_EQ(doc.Open(platform::ProgramFolder() / "liechtenstein.qmf", 240, 320), 0);
    doc.context.redraw = false;
    exchange.result = kUpdateSavedCorrections;
    doc.StartUpdateTimer(0);
    WaitForTheResult([&] { return doc.context.redraw.load(); });
    EXPECT_FALSE(doc.context.jamsShown);
}

TEST_F(UpdateCycleOnFakes, TheTimerIsArmedOnlyWithAPeriodWhileTheReceiverRuns) {
    struct Case {
        const char* name;
        u16 period;
        bool receiver;
        bool armed;
    };
    const Case cases[] = {
        {"no period", 0, true, false},
        {"receiver off", 5, false, false},
        {"period and receiver", 5, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc.settings.updatePeriod = c.period;
        if (c.receiver && doc.context.GetGpsState() == 0) StartReceiver();
        if (!c.receiver) doc.context.GpsOff(0);
        view.updateDue = 0;
        exchange.entered.Reset();
        const int before = exchange.calls;
        const i64 start = platform::CalendarSeconds(platform::LocalTime());
        doc.StartUpdateTimer(0);
        const i64 end = platform::CalendarSeconds(platform::LocalTime());
        ASSERT_TRUE(exchange.entered.Wait(5000ms));
        EXPECT_EQ(exchange.calls, before + 1);
        if (c.armed) {
            EXPECT_GE(view.updateDue, start + 330);
            EXPECT_LE(view.updateDue, end + 330);
        } else {
            EXPECT_EQ(view.updateDue, 0);
        }
    }
}

// While a background check talks to the server, neither another check nor a restart of the
// receiver runs; afterwards the restart does.
TEST_F(UpdateCycleOnFakes, TheReceiverIsNotRestartedWhileACheckTalks) {
    StartReceiver();
    doc.context.restartOnTimeout = true;
    exchange.hold = true;
    doc.StartUpdateTimer(0);
    ASSERT_TRUE(exchange.entered.Wait(5000ms));
    EXPECT_TRUE(doc.updates.Busy());
    EXPECT_FALSE(doc.UpdateState().enabled);
    doc.RestartGps();
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(doc.StartUpdateTimer(1), 0);
    EXPECT_EQ(exchange.calls, 1);
    exchange.release.Set();
    EXPECT_TRUE(test::WaitUntilDone([&] { return !doc.updates.Busy(); }));
    doc.RestartGps();
    EXPECT_EQ(opens, 2);
    EXPECT_NE(doc.context.GetGpsState(), 0u);
    doc.context.restartOnTimeout = false;
    doc.RestartGps();
    EXPECT_EQ(opens, 2);
}

// Below the class of a server not reached the check succeeded and the paint takes its result;
// from it on, the check failed and only that is told.
TEST(UpdateCycle, ABackgroundCheckFailsFromTheServerNotReachedOn) {
    const struct {
        u32 result;
        bool failed;
    } cases[] = {{0x0FFFF, false}, {0x10000, true}, {0x10003, true}, {0x30000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        FakeUpdateExchange exchange;
        exchange.result = c.result;
        SetUpdateCheck(exchange.Check());
        platform::Event told{platform::EventReset::kManual};
        std::atomic<bool> failed{false};
        UpdateCycle cycle({.setNetworkBusy = [](bool) {},
                           .notify = [](std::u16string_view) {},
                           .resultReady = [&told] { told.Set(); },
                           .failed =
                               [&] {
                                   failed = true;
                                   told.Set();
                               }});
        ASSERT_TRUE(cycle.RunInBackground());
        ASSERT_TRUE(told.Wait(5000ms));
        cycle.Stop();
        SetUpdateCheck({});
        EXPECT_EQ(failed, c.failed);
        EXPECT_EQ(cycle.TakeResult(), c.failed ? 0u : c.result);
    }
}

TEST_F(UpdateCycleOnFakes, AnInteractiveFailureIsToldByItsClass) {
    std::vector<std::u16string> told;
    platform::SetMessageBoxObserver(
        [&told](std::u16string_view text, u32, i32) { told.emplace_back(text); });
    for (const u32 result : {0x10003u, 0x20000u, 0x3FFFFu, 0x00004u}) {
        platform::QueueMessageBoxAnswer(platform::kMessageBoxAnswerOk);
        exchange.result = result;
        EXPECT_EQ(doc.RunUpdateCheck(1), result);
        EXPECT_TRUE(exchange.sent.interactive);
    }
    platform::ClearMessageBoxAnswers();
    EXPECT_EQ(told, (std::vector<std::u16string>{u"Cannot connect to server", u"Access denied",
                                                 u"Unknown error, try later"}));
}

}  // namespace
}  // namespace mv
