// The voice prompts on the sound thread: played in turn, never on the caller's thread, and the
// thread's stop bounded by the process clock.
#include "app/shell/sound_queue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/trace.h"
#include "app/shell/ui_code_page.h"
#include "app/view/app_context.h"
#include "platform/device/power_notifications.h"
#include "platform/device/recording_sound_player.h"
#include "platform/files/program_folder.h"
#include "platform/threads/thread.h"
#include "support/error_log_capture.h"
#include "support/manual_clock.h"

namespace mv {
namespace {

using namespace std::chrono_literals;
using platform::RecordingSoundPlayer;
using Files = std::vector<std::filesystem::path>;

constexpr auto kBound = RecordingSoundPlayer::kWaitBound;

TEST(SoundQueue, WordsQueuedTogetherPlayInOrderOnceTheLastWakes) {
    const auto player = std::make_shared<RecordingSoundPlayer>();
    SoundQueue sounds(player);
    sounds.Queue("in0100.en.wav", false);
    sounds.Queue("Left.en.wav", false);
    // Nothing has woken the thread yet: it has not even started.
    EXPECT_EQ(player->Played(), Files{});
    sounds.Queue("then.en.wav", true);
    ASSERT_TRUE(player->WaitForEnds(3));
    EXPECT_EQ(player->Played(), (Files{"in0100.en.wav", "Left.en.wav", "then.en.wav"}));
}

TEST(SoundQueue, AnUnwokenWordWaitsForTheNextWakingCallOrTheStop) {
    const struct {
        bool stop;  // else a waking call follows
        Files played;
    } cases[] = {
        {false, {"Finish.en.wav", "NewRoute.en.wav"}},
        {true, {"Finish.en.wav"}},
    };
    for (const auto& c : cases) {
        const auto player = std::make_shared<RecordingSoundPlayer>();
        SoundQueue sounds(player);
        sounds.Queue("Finish.en.wav", false);
        if (c.stop) {
            sounds.Stop();
        } else {
            sounds.Queue("NewRoute.en.wav", true);
        }
        EXPECT_TRUE(player->WaitForEnds(c.played.size()));
        EXPECT_EQ(player->Played(), c.played) << c.stop;
    }
}

// The caller is the GPS thread: a prompt it queues while another plays must not wait for that
// play, yet must be played once it ends.
TEST(SoundQueue, AQueueCallDuringAPlayReturnsWhileThePlayGoesOn) {
    const auto player = std::make_shared<RecordingSoundPlayer>();
    SoundQueue sounds(player);
    player->Hold();
    sounds.Queue("Left.en.wav", true);
    ASSERT_TRUE(player->WaitForPlays(1));
    auto queued = std::async(std::launch::async, [&] { sounds.Queue("Right.en.wav", true); });
    const bool returned = queued.wait_for(kBound) == std::future_status::ready;
    const std::size_t held = player->HeldPlays();
    player->Release();
    ASSERT_TRUE(returned);
    EXPECT_EQ(held, 1u);
    ASSERT_TRUE(player->WaitForEnds(2));
    EXPECT_EQ(player->Played(), (Files{"Left.en.wav", "Right.en.wav"}));
}

// Each prompt is queued as soon as the one before has been played, which lands the waking call
// in every phase of the thread's round, also between its last look at the queue and its wait.
TEST(SoundQueue, NoWakingCallIsLostWhereverItFindsTheThread) {
    const auto player = std::make_shared<RecordingSoundPlayer>();
    SoundQueue sounds(player);
    Files queued;
    for (int i = 0; i < 300; ++i) {
        queued.push_back(std::to_string(i) + ".en.wav");
        sounds.Queue(queued.back(), true);
        ASSERT_TRUE(player->WaitForEnds(queued.size())) << "prompt " << i << " was not played";
    }
    EXPECT_EQ(player->Played(), queued);
}

TEST(SoundQueue, AThreadTheSystemRefusesDropsThePromptAndTheNextTriesAgain) {
    const auto player = std::make_shared<RecordingSoundPlayer>();
    SoundQueue sounds(player);
    platform::FailThreadStart();
    sounds.Queue("Left.en.wav", true);
    sounds.Queue("Right.en.wav", true);
    ASSERT_TRUE(player->WaitForEnds(1));
    sounds.Stop();
    EXPECT_EQ(player->Played(), Files{"Right.en.wav"});
}

TEST(SoundQueue, AStoppedQueueMakesANewThreadForTheNextPrompt) {
    const auto player = std::make_shared<RecordingSoundPlayer>();
    SoundQueue sounds(player);
    sounds.Queue("Left.en.wav", true);
    ASSERT_TRUE(player->WaitForEnds(1));
    sounds.Stop();
    sounds.Queue("Right.en.wav", true);
    ASSERT_TRUE(player->WaitForEnds(2));
    EXPECT_EQ(player->Played(), (Files{"Left.en.wav", "Right.en.wav"}));
}

// A prompt that plays for ten seconds: the stop gives up after 5000 ms of the process clock,
// the next prompt gets a thread of its own, and the thread left behind ends on its own queue
// after the queue object has gone.
TEST(SoundQueue, AStopThatOutlastsItsTimeOutIsLoggedAndTheThreadLeftToEnd) {
    test::ErrorLogCapture log;
    test::ManualClock clock;
    const auto player = std::make_shared<RecordingSoundPlayer>();
    auto sounds = std::make_unique<SoundQueue>(player);
    player->Hold();
    sounds->Queue("Finish.en.wav", true);
    ASSERT_TRUE(player->WaitForPlays(1));

    auto stop = std::async(std::launch::async, [&] { sounds->Stop(); });
    clock.WaitUntil([&] {
        clock.Advance(100);
        return stop.wait_for(0ms) == std::future_status::ready;
    });
    EXPECT_GE(clock.ticks, 5000u);
    EXPECT_EQ(log.Contents(), "14:05 03.11.2007 -- cannot stop sound thread\n");

    sounds->Queue("NewRoute.en.wav", true);
    EXPECT_TRUE(player->WaitForPlays(2));
    EXPECT_EQ(player->HeldPlays(), 2u);
    player->Release();
    sounds.reset();
    EXPECT_TRUE(player->WaitForEnds(2));
    EXPECT_EQ(player->Played(), (Files{"Finish.en.wav", "NewRoute.en.wav"}));
    EXPECT_EQ(log.Lines().size(), 1u);
}

// The context turns a word into the file of the user interface's language and queues it,
// starting the thread with the last word of an announcement.
TEST(SoundQueueVoicePrompt, PlaysTheRecordingOfTheWordInTheLanguageOfTheUserInterface) {
    const std::filesystem::path voice = platform::ProgramFolder() / "Voice";
    const struct {
        i32 codePage;
        const char* language;
    } cases[] = {
        {kRussianCodePage, ".ru.wav"},
        {kEnglishCodePage, ".en.wav"},
        {0, ".en.wav"},
        {874, ".en.wav"},
    };
    const i32 before = UiCodePage();
    for (const auto& c : cases) {
        SetUiCodePage(c.codePage);
        const auto player = std::make_shared<RecordingSoundPlayer>();
        SoundQueue sounds(player);
        platform::PowerNotifications power;
        AppContext context(power);
        context.soundQueue = &sounds;
        context.PlayVoicePrompt("in0100", true);
        context.PlayVoicePrompt("Left", false);
        ASSERT_TRUE(player->WaitForEnds(2));
        const std::string language = c.language;
        EXPECT_EQ(player->Played(),
                  (Files{voice / ("in0100" + language), voice / ("Left" + language)}))
            << c.codePage;
    }
    SetUiCodePage(before);
}

// Run by its own test with MARAVEL_TRACE=1. Files inside the program folder are traced relative
// to it; each queue is stopped before the next so that the thread's lines are all written.
TEST(SoundQueueTrace, TracesEveryQueuePlayAndEnd) {
    if (!TraceOn()) GTEST_SKIP() << "the trace is off (MARAVEL_TRACE=1 turns it on)";
    const std::filesystem::path voice = platform::ProgramFolder() / "Voice";
    const auto player = std::make_shared<RecordingSoundPlayer>();
    SoundQueue sounds(player);
    testing::internal::CaptureStdout();
    sounds.Queue(voice / "in0100.en.wav", false);
    sounds.Queue(voice / "Left.en.wav", true);
    sounds.Stop();
    player->Answer(platform::PlayResult::kMissing);
    sounds.Queue("/elsewhere/Finish.wav", true);
    sounds.Stop();
    player->Answer(platform::PlayResult::kFailed);
    sounds.Queue(voice / "Right.ru.wav", true);
    sounds.Stop();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "sound queue Voice/in0100.en.wav 0\n"
              "sound queue Voice/Left.en.wav 1\n"
              "sound play Voice/in0100.en.wav\n"
              "sound end Voice/in0100.en.wav ok\n"
              "sound play Voice/Left.en.wav\n"
              "sound end Voice/Left.en.wav ok\n"
              "sound queue /elsewhere/Finish.wav 1\n"
              "sound play /elsewhere/Finish.wav\n"
              "sound end /elsewhere/Finish.wav missing\n"
              "sound queue Voice/Right.ru.wav 1\n"
              "sound play Voice/Right.ru.wav\n"
              "sound end Voice/Right.ru.wav failed\n");
}

}  // namespace
}  // namespace mv
