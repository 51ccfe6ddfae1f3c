// The loudspeaker through SDL's audio, on SDL's dummy output, and the decoding of wave files.
#include "platform/sdl/sdl_sound_player.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/wave_samples.h"
#include "support/error_log_capture.h"
#include "support/pcm_wave.h"
#include "support/scoped_env.h"

namespace mv {
namespace {

using platform::PlayResult;
using test::PcmWave;

void WriteBytes(const std::filesystem::path& file, const std::vector<u8>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

TEST(WaveSamples, ConvertsToTheOutputsLayout) {
    const platform::SampleFormat mono16{AUDIO_S16SYS, 1, 22050};
    const struct {
        const char* name;
        std::vector<u8> file;
        platform::SampleFormat output;
        std::size_t bytes;
    } cases[] = {
        {"same layout", PcmWave(1, 22050, 16, 2205), mono16, 2205 * 2},
        {"stereo to mono", PcmWave(2, 22050, 16, 2205), mono16, 2205 * 2},
        {"8 bits to 16", PcmWave(1, 22050, 8, 2205), mono16, 2205 * 2},
        {"mono to stereo floats", PcmWave(1, 22050, 16, 2205), {AUDIO_F32SYS, 2, 22050}, 2205 * 8},
        {"no samples", PcmWave(1, 22050, 16, 0), mono16, 0},
    };
    for (const auto& c : cases) {
        const auto samples = platform::DecodeWave(c.file, c.output);
        ASSERT_TRUE(samples) << c.name;
        EXPECT_EQ(samples->size(), c.bytes) << c.name;
    }
    // Doubling the rate doubles the samples, give or take the resampler's edges.
    const auto doubled = platform::DecodeWave(PcmWave(1, 11025, 16, 1000), mono16);
    ASSERT_TRUE(doubled);
    EXPECT_NEAR(static_cast<double>(doubled->size()), 4000.0, 64.0);
}

TEST(WaveSamples, RefusesWhatIsNoWaveFile) {
    const platform::SampleFormat mono16{AUDIO_S16SYS, 1, 22050};
    std::vector<u8> noFormat = PcmWave(1, 22050, 16, 100);
    noFormat[12] = 'x';  // "fmt " is no longer there
    std::vector<u8> noChannels = PcmWave(1, 22050, 16, 100);
    noChannels[22] = 0;
    // A short file whose data chunk claims two gigabytes: SDL's reader would allocate them.
    std::vector<u8> overlong = PcmWave(1, 22050, 16, 100);
    overlong[43] = 0x77;
    const std::vector<u8> garbage(300, 0xA5);
    std::vector<u8> headerOnly = PcmWave(1, 22050, 16, 0);
    headerOnly.resize(20);
    for (const auto& file :
         {noFormat, noChannels, overlong, garbage, headerOnly, std::vector<u8>{}})
        EXPECT_FALSE(platform::DecodeWave(file, mono16));
}

// Every play on SDL's dummy output, which takes the samples at the pace of a real one.
TEST(SdlSoundPlayer, PlaysAWaveFileToItsEndAndTellsMissingFromBroken) {
    test::ErrorLogCapture log;
    const test::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    const std::filesystem::path wave = log.folder() / "Turn.en.wav";
    const std::filesystem::path garbage = log.folder() / "garbage.wav";
    WriteBytes(wave, PcmWave(1, 22050, 16, 2205));
    WriteBytes(garbage, std::vector<u8>(500, 0x5A));
    const struct {
        std::filesystem::path file;
        PlayResult result;
    } cases[] = {
        {wave, PlayResult::kPlayed},
        {log.folder() / "Nothing.en.wav", PlayResult::kMissing},
        {log.folder(), PlayResult::kMissing},
        {garbage, PlayResult::kFailed},
        {wave, PlayResult::kPlayed},
    };
    const auto player = platform::MakeSdlSoundPlayer();
    for (const auto& c : cases)
        EXPECT_EQ(player->Play(c.file), c.result) << c.file;
    EXPECT_EQ(log.Contents(), "");
}

TEST(SdlSoundPlayer, WithoutASoundOutputEveryPlayFailsAndOneLineIsLogged) {
    test::ErrorLogCapture log;
    const test::ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    const std::filesystem::path wave = log.folder() / "Turn.en.wav";
    WriteBytes(wave, PcmWave(1, 22050, 16, 220));
    const auto player = platform::MakeSdlSoundPlayer();
    EXPECT_EQ(player->Play(wave), PlayResult::kFailed);
    EXPECT_EQ(player->Play(wave), PlayResult::kFailed);
    const std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(" -- no sound output: "), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace mv
