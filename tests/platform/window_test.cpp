#include "platform/window/window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/scripts/input_script.h"
#include "platform/widgets/dialogs/message_box.h"
#include "support/manual_clock.h"

namespace mv::platform {
namespace {

using test::ManualClock;

// A headless display whose window writes down every message it is handed.
struct Recorder {
    Recorder() : display(MakeHeadlessBackend(), Size{240, 320}) {
        display.MainWindow().SetHandler([this](Window&, const Message& m) { seen.push_back(m); });
    }
    std::vector<MessageKind> Kinds() const {
        std::vector<MessageKind> kinds;
        for (const Message& m : seen)
            kinds.push_back(m.kind);
        return kinds;
    }
    void Input(MessageKind kind, i32 x, i32 y) {
        display.InjectInput(Message{.kind = kind, .x = x, .y = y});
    }

    Display display;
    std::vector<Message> seen;
};

using K = MessageKind;

TEST(WindowTest, PostsFromManyThreadsArriveAllAndInOrderPerThread) {
    Recorder r;
    constexpr int kThreads = 8, kEach = 20000;  // far more than a display's own event queue holds
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&r, t] {
            for (int i = 0; i < kEach; ++i)
                r.display.PostMessage(static_cast<u32>(t), i);
        });
    }
    for (auto& poster : posters)
        poster.join();
    r.display.PumpMessages();
    ASSERT_EQ(r.seen.size(), std::size_t{kThreads * kEach});
    std::vector<i64> next(kThreads, 0);
    for (const Message& m : r.seen) {
        ASSERT_EQ(m.kind, K::kPosted);
        ASSERT_EQ(m.wParam, next[m.id]++);
    }
}

TEST(WindowTest, TimersTickOnTheClockUntilKilledAndASecondSetReplaces) {
    ManualClock clock;
    Recorder r;
    Window& w = r.display.MainWindow();
    w.SetTimer(7, 100);
    r.display.PumpMessages();
    EXPECT_TRUE(r.seen.empty());
    clock.ticks = 100;
    r.display.PumpMessages();
    clock.ticks = 200;
    r.display.PumpMessages();
    ASSERT_EQ(r.seen.size(), 2u);
    EXPECT_EQ(r.seen[0].id, 7u);
    w.SetTimer(7, 500);  // replaces: next at 700
    clock.ticks = 650;
    r.display.PumpMessages();
    EXPECT_EQ(r.seen.size(), 2u);
    clock.ticks = 700;
    r.display.PumpMessages();
    EXPECT_EQ(r.seen.size(), 3u);
    EXPECT_TRUE(w.KillTimer(7));
    EXPECT_FALSE(w.KillTimer(7));
    clock.ticks = 5000;
    r.display.PumpMessages();
    EXPECT_EQ(r.seen.size(), 3u);
}

TEST(WindowTest, ScriptedWaitFiresEveryTickInItsTime) {
    ManualClock clock;
    Recorder r;
    r.display.MainWindow().SetTimer(1, 750);
    std::string error;
    const auto steps = ParseInputScript("wait 1000\n", error);
    ASSERT_TRUE(steps) << error;
    r.display.MainWindow().SetHandler([&](Window& w, const Message& m) {
        r.seen.push_back(m);
        if (m.kind == K::kTimer) w.SetTimer(1, 100);  // held zoom: 750 ms, then 100 ms
    });
    ASSERT_TRUE(RunInputScript(r.display, clock, *steps, error));
    EXPECT_EQ(r.seen.size(), 3u);  // 750, 850, 950
    EXPECT_EQ(clock.TickCount(), 1000u);
}

TEST(WindowTest, NoHoverAndEveryDownGetsOneUp) {
    Recorder r;
    r.Input(K::kStylusMove, 5, 5);  // hover: dropped
    r.Input(K::kStylusUp, 5, 5);    // an up without a down: dropped
    r.Input(K::kStylusDown, 10, 10);
    r.Input(K::kStylusMove, 12, 12);
    r.Input(K::kFocusLost, 0, 0);  // the lost up: given at the last point
    r.Input(K::kStylusMove, 14, 14);
    r.Input(K::kStylusDown, 20, 20);
    r.Input(K::kStylusDown, 30, 30);   // a second down ends the first stroke
    r.Input(K::kStylusMove, 300, 30);  // leaves the window uncaptured: up inside
    r.Input(K::kStylusUp, 300, 30);
    r.display.PumpMessages();
    EXPECT_EQ(r.Kinds(),
              (std::vector<K>{K::kStylusDown, K::kStylusMove, K::kStylusUp, K::kStylusDown,
                              K::kStylusUp, K::kStylusDown, K::kStylusUp}));
    EXPECT_EQ(r.seen[2].x, 12);
    EXPECT_EQ(r.seen[4].x, 20);
    EXPECT_EQ(r.seen[6].x, 30);
}

TEST(WindowTest, CapturedMovesOutsideArriveWithOutsideCoordinates) {
    Recorder r;
    r.display.MainWindow().SetHandler([&](Window& w, const Message& m) {
        r.seen.push_back(m);
        if (m.kind == K::kStylusDown) SetCapture(&w);
    });
    r.Input(K::kStylusDown, 10, 10);
    r.Input(K::kStylusMove, -40, 400);
    r.Input(K::kStylusUp, -50, 410);
    r.display.PumpMessages();
    ASSERT_EQ(r.Kinds(), (std::vector<K>{K::kStylusDown, K::kStylusMove, K::kStylusUp}));
    EXPECT_EQ(r.seen[1].x, -40);
    EXPECT_EQ(r.seen[1].y, 400);
    EXPECT_EQ(r.seen[2].y, 410);
    // The up ends the stroke and with it the capture.
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST(WindowTest, InvalidationGivesOnePaintAfterTheQueuedInput) {
    Recorder r;
    r.display.MainWindow().SetHandler([&](Window& w, const Message& m) {
        r.seen.push_back(m);
        w.Invalidate();
    });
    r.Input(K::kStylusDown, 10, 10);
    r.Input(K::kStylusMove, 11, 10);
    r.Input(K::kStylusUp, 11, 10);
    r.display.PumpMessages();
    EXPECT_EQ(r.Kinds(), (std::vector<K>{K::kStylusDown, K::kStylusMove, K::kStylusUp, K::kPaint}));
}

// A display that sleeps in Poll until woken, as a desktop one does, and says when it is asleep.
class SleepingBackend final : public VideoBackend {
public:
    void Poll(std::vector<Message>&, u32) override {
        std::unique_lock lock(mutex_);
        asleep_ = true;
        changed_.notify_all();
        // Bounded so that a missing wake-up fails the test instead of hanging it.
        woken_ = changed_.wait_for(lock, std::chrono::seconds(30), [this] { return wake_; });
        asleep_ = wake_ = false;
    }
    void Present(const Bitmap16&) override {}
    void Wake() override {
        const std::lock_guard lock(mutex_);
        wake_ = true;
        changed_.notify_all();
    }
    void WaitUntilAsleep() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return asleep_; });
    }
    bool Woken() {
        const std::lock_guard lock(mutex_);
        return woken_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool asleep_ = false, wake_ = false, woken_ = false;
};

TEST(WindowThreads, ARedrawAskedByAnotherThreadWakesTheSleepingLoop) {
    auto owned = std::make_unique<SleepingBackend>();
    SleepingBackend& backend = *owned;
    Display display(std::move(owned), Size{240, 320});
    int paints = 0;
    display.MainWindow().SetHandler(
        [&](Window&, const Message& m) { paints += m.kind == K::kPaint; });
    std::thread worker([&] {
        backend.WaitUntilAsleep();
        display.MainWindow().Invalidate();
    });
    display.PumpMessages(60000);
    worker.join();
    EXPECT_TRUE(backend.Woken());
    EXPECT_EQ(paints, 1);
}

TEST(WindowTest, TheScreenIsShownAfterEachMessageThatDrewOnIt) {
    Recorder r;
    r.display.MainWindow().SetHandler([&](Window& w, const Message& m) {
        if (m.kind == K::kStylusMove) w.GetDC();
    });
    r.Input(K::kStylusDown, 10, 10);
    r.Input(K::kStylusMove, 11, 10);
    r.Input(K::kStylusMove, 12, 10);
    r.Input(K::kStylusUp, 12, 10);
    r.display.PumpMessages();
    EXPECT_EQ(r.display.PresentCount(), 2u);
}

TEST(InputScriptTest, ReadsEveryKindOfLineAndNamesTheFirstBadOne) {
    std::string error;
    const auto steps = ParseInputScript(
        "# a stroke\ndown 1 2\nmove -3 4\nup 5 6\nkey Left\nkeydown App1 3\nkeyup s\n"
        "wait 750\nshot out.png\n\nanswer no\ncommand 32799\nquit\n",
        error);
    ASSERT_TRUE(steps) << error;
    ASSERT_EQ(steps->size(), 11u);
    EXPECT_EQ((*steps)[1].x, -3);
    EXPECT_EQ((*steps)[3].key, key::kLeft);
    EXPECT_EQ((*steps)[4].key, key::kApp1);
    EXPECT_EQ((*steps)[4].repeat, 3u);
    EXPECT_EQ((*steps)[5].key, u32{'S'});
    EXPECT_EQ((*steps)[6].ms, 750u);
    EXPECT_EQ((*steps)[7].file, "out.png");
    EXPECT_EQ((*steps)[8].answer, kMessageBoxAnswerNo);
    EXPECT_EQ((*steps)[9].command, 32799u);

    for (const auto& [text, line] :
         std::vector<std::pair<std::string, std::string>>{{"down 1\n", "line 1"},
                                                          {"key Left\nkey Insert\n", "line 2"},
                                                          {"quit\n\nwait -1\n", "line 3"},
                                                          {"keydown Up 0\n", "line 1"},
                                                          {"move 1 2 3\n", "line 1"},
                                                          {"jump\n", "line 1"},
                                                          {"answer\n", "line 1"},
                                                          {"answer maybe\n", "line 1"},
                                                          {"answer yes no\n", "line 1"},
                                                          {"answer Yes\n", "line 1"},
                                                          {"command\n", "line 1"},
                                                          {"command -1\n", "line 1"},
                                                          {"command 65536\n", "line 1"},
                                                          {"command 0x111\n", "line 1"},
                                                          {"command 1 2\n", "line 1"}}) {
        EXPECT_FALSE(ParseInputScript(text, error)) << text;
        EXPECT_TRUE(error.starts_with(line + ":")) << error;
    }
}

TEST(InputScriptTest, AnswersWaitForTheBoxesToComeAndCommandsReachTheWindowInTurn) {
    ManualClock clock;
    Recorder r;
    std::vector<i32> answers;
    r.display.MainWindow().SetHandler([&](Window&, const Message& m) {
        r.seen.push_back(m);
        if (m.kind == K::kPosted) answers.push_back(MessageBoxW(u"Sure?", u"", kMessageBoxYesNo));
    });
    std::string error;
    const auto steps = ParseInputScript(
        "answer no\nanswer cancel\ncommand 57665\ncommand 0\ncommand 65535\n", error);
    ASSERT_TRUE(steps) << error;
    ASSERT_TRUE(RunInputScript(r.display, clock, *steps, error));
    ASSERT_EQ(r.seen.size(), 3u);
    for (const auto& [message, command] : std::vector<std::pair<Message, u32>>{
             {r.seen[0], 57665}, {r.seen[1], 0}, {r.seen[2], 65535}}) {
        EXPECT_EQ(message.kind, K::kPosted);
        EXPECT_EQ(message.id, kWmCommand);
        EXPECT_EQ(message.wParam, command);
    }
    // Both queued answers went to the first two boxes; the third had its first button.
    EXPECT_EQ(answers, (std::vector<i32>{kMessageBoxAnswerNo, kMessageBoxAnswerCancel,
                                         kMessageBoxAnswerYes}));
}

}  // namespace
}  // namespace mv::platform
