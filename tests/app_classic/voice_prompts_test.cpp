// The older edition's prompts: their files, played on the calling thread, a waiting play as long
// as its wave file on the program's clock, a new play cutting the one sounding, and the trace.
#include "app/shell/classic/voice_prompts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/shell/classic/clocked_prompt_sound.h"
#include "app/shell/trace.h"
#include "app/shell/ui_code_page.h"
#include "platform/files/program_folder.h"
#include "platform/time/manual_clock.h"
#include "support/file_contents.h"
#include "support/pcm_wave.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

using platform::PlayResult;

TEST(VoicePromptFileName, LowerCaseWithoutAFinalWaveThenTheLanguage) {
    const struct {
        const char* name;
        i32 codePage;
        const char* file;
    } cases[] = {
        {"Finish", kEnglishCodePage, "finish.en.wav"},
        {"TurnLeft", kRussianCodePage, "turnleft.ru.wav"},
        {"NewRoute.WAV", kEnglishCodePage, "newroute.en.wav"},
        // Only the last ".wav" goes.
        {"Then.wav.wav", kRussianCodePage, "then.wav.ru.wav"},
        // Any code page but 1251 speaks English, the one not chosen yet too.
        {"In0100", 0, "in0100.en.wav"},
        {"In0100", 1250, "in0100.en.wav"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VoicePromptFileName(c.name, c.codePage), c.file) << c.name << " " << c.codePage;
}

// Notes each start and wait.
class RecordingPromptSound final : public PromptSound {
public:
    explicit RecordingPromptSound(std::vector<std::string>& log) : log_(log) {}
    PlayResult Start(const std::filesystem::path& file) override {
        log_.push_back("start " + file.filename().string());
        started = file;
        return answer;
    }
    void WaitForEnd() override { log_.push_back("wait"); }

    PlayResult answer = PlayResult::kPlayed;
    std::filesystem::path started;

private:
    std::vector<std::string>& log_;
};

TEST(VoicePrompts, OnlyAWaitingPlayWaitsForItsFile) {
    std::vector<std::string> log;
    VoicePrompts prompts(std::make_unique<RecordingPromptSound>(log));
    prompts.Play("In0100", true, kEnglishCodePage);
    prompts.Play("Then", false, kEnglishCodePage);
    prompts.Play("Left", true, kRussianCodePage);
    EXPECT_EQ(log, (std::vector<std::string>{"start in0100.en.wav", "wait", "start then.en.wav",
                                             "start left.ru.wav", "wait"}));
}

TEST(VoicePrompts, AFileThatWouldNotPlayIsNotWaitedFor) {
    std::vector<std::string> log;
    auto sound = std::make_unique<RecordingPromptSound>(log);
    sound->answer = PlayResult::kMissing;
    VoicePrompts prompts(std::move(sound));
    prompts.Play("Finish", true, kEnglishCodePage);
    EXPECT_EQ(log, std::vector<std::string>{"start finish.en.wav"});
}

// A home that keeps only the user's files plays the prompts shipped beside the program; one it
// holds itself comes first, spelt in any case.
TEST(VoicePrompts, TheFilesAreTakenFromTheHomeElseFromBesideTheProgram) {
    const test::TempDir home;
    const test::ScopedEnv homeVariable("MARAVEL_HOME", home.path().string());
    test::WriteFile(home.path() / "Left.EN.wav", "");
    const std::filesystem::path beside = platform::ExecutableFolder();
    ASSERT_TRUE(std::filesystem::exists(beside / "right.en.wav")) << "the prompts are not built";
    const struct {
        const char* name;
        std::filesystem::path file;
    } cases[] = {
        {"Left", home.path() / "Left.EN.wav"},
        {"Right", beside / "right.en.wav"},
        // Found nowhere: missing in the home, as the trace tells.
        {"Nowhere", home.path() / "nowhere.en.wav"},
    };
    std::vector<std::string> log;
    auto sound = std::make_unique<RecordingPromptSound>(log);
    RecordingPromptSound& played = *sound;
    VoicePrompts prompts(std::move(sound));
    for (const auto& c : cases) {
        prompts.Play(c.name, false, kEnglishCodePage);
        EXPECT_EQ(played.started, c.file) << c.name;
    }
}

class ClockedPromptSoundTest : public testing::Test {
protected:
    void SetUp() override { clock_.sleepMovesTime = true; }

    // A mono wave file of `frames` frames at 22050 Hz.
    std::filesystem::path Wave(const std::string& name, u32 frames) {
        const std::vector<u8> bytes = test::PcmWave(1, 22050, 16, frames);
        const std::filesystem::path file = folder_.path() / name;
        test::WriteFile(file, std::string(bytes.begin(), bytes.end()));
        return file;
    }

    platform::ManualClock clock_;
    test::TempDir folder_;
};

TEST_F(ClockedPromptSoundTest, AFileSoundsForItsLengthOnTheProgramsClock) {
    ClockedPromptSound sound;
    ASSERT_EQ(sound.Start(Wave("second.wav", 22050)), PlayResult::kPlayed);
    sound.WaitForEnd();
    EXPECT_EQ(clock_.TickCount(), 1000u);
    // A fraction of a millisecond still sounds.
    ASSERT_EQ(sound.Start(Wave("short.wav", 23)), PlayResult::kPlayed);
    sound.WaitForEnd();
    EXPECT_EQ(clock_.TickCount(), 1002u);
    // Nothing sounds any more.
    sound.WaitForEnd();
    EXPECT_EQ(clock_.TickCount(), 1002u);
}

TEST_F(ClockedPromptSoundTest, TimeThatPassedWhileItSoundedIsNotWaitedAgain) {
    ClockedPromptSound sound;
    ASSERT_EQ(sound.Start(Wave("second.wav", 22050)), PlayResult::kPlayed);
    clock_.ticks += 600;
    sound.WaitForEnd();
    EXPECT_EQ(clock_.TickCount(), 1000u);
    ASSERT_EQ(sound.Start(Wave("again.wav", 22050)), PlayResult::kPlayed);
    clock_.ticks += 5000;
    sound.WaitForEnd();
    EXPECT_EQ(clock_.TickCount(), 6000u);
}

TEST_F(ClockedPromptSoundTest, ANewFileCutsTheOneSounding) {
    ClockedPromptSound sound;
    ASSERT_EQ(sound.Start(Wave("long.wav", 22050 * 4)), PlayResult::kPlayed);
    ASSERT_EQ(sound.Start(Wave("second.wav", 22050)), PlayResult::kPlayed);
    sound.WaitForEnd();
    EXPECT_EQ(clock_.TickCount(), 1000u);
}

TEST_F(ClockedPromptSoundTest, MissingAndBrokenFilesDoNotSound) {
    ClockedPromptSound sound;
    ASSERT_EQ(sound.Start(Wave("second.wav", 22050)), PlayResult::kPlayed);
    EXPECT_EQ(sound.Start(folder_.path() / "none.wav"), PlayResult::kMissing);
    const std::filesystem::path broken = folder_.path() / "broken.wav";
    test::WriteFile(broken, "RIFF not a wave");
    EXPECT_EQ(sound.Start(broken), PlayResult::kFailed);
    EXPECT_EQ(sound.Start(folder_.path()), PlayResult::kMissing);
    // The cut file does not sound on either.
    sound.WaitForEnd();
    EXPECT_EQ(clock_.TickCount(), 0u);
}

// Run by its own test with MARAVEL_TRACE=1: a file left sounding ends in the trace when the next
// play begins or the prompts go.
TEST(VoicePromptsTrace, TracesEveryPlayAndEnd) {
    if (!TraceOn()) GTEST_SKIP() << "the trace is off (MARAVEL_TRACE=1 turns it on)";
    testing::internal::CaptureStdout();
    {
        std::vector<std::string> log;
        auto sound = std::make_unique<RecordingPromptSound>(log);
        RecordingPromptSound& answers = *sound;
        VoicePrompts prompts(std::move(sound));
        prompts.Play("In0100", true, kEnglishCodePage);
        prompts.Play("Then", false, kEnglishCodePage);
        answers.answer = PlayResult::kMissing;
        prompts.Play("Left", true, kEnglishCodePage);
        answers.answer = PlayResult::kFailed;
        prompts.Play("Right", false, kEnglishCodePage);
        answers.answer = PlayResult::kPlayed;
        prompts.Play("Finish", false, kEnglishCodePage);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "sound play in0100.en.wav\n"
              "sound end in0100.en.wav ok\n"
              "sound play then.en.wav\n"
              "sound end then.en.wav ok\n"
              "sound play left.en.wav\n"
              "sound end left.en.wav missing\n"
              "sound play right.en.wav\n"
              "sound end right.en.wav failed\n"
              "sound play finish.en.wav\n"
              "sound end finish.en.wav ok\n");
}

}  // namespace
}  // namespace mv
