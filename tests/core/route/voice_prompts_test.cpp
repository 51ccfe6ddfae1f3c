#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/map/cells/packed_record.h"
#include "core/route/prompt_words.h"
#include "platform/files/program_folder.h"
#include "support/file_contents.h"

namespace mv {
namespace {

std::filesystem::path VoiceFolder() {
    return platform::ProgramFolder() / "Voice";
}

// The table's rows by word: English and Russian text.
std::map<std::string, std::pair<std::string, std::string>> ReadTable() {
    std::map<std::string, std::pair<std::string, std::string>> rows;
    std::ifstream table(VoiceFolder() / "prompts.tsv");
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string word, english, russian;
        std::getline(fields, word, '\t');
        std::getline(fields, english, '\t');
        std::getline(fields, russian, '\t');
        rows[word] = {english, russian};
    }
    return rows;
}

// The 44-byte header of the device's prompts: RIFF/WAVE, PCM, mono, 16 bits, 22050 Hz, with the
// RIFF and data lengths agreeing with the file's size.
void ExpectPromptWave(const std::filesystem::path& path) {
    SCOPED_TRACE(path.filename().string());
    const std::string bytes = test::ReadFile(path);
    ASSERT_GT(bytes.size(), 44u);
    const std::string_view text(bytes);
    EXPECT_EQ(text.substr(0, 4), "RIFF");
    EXPECT_EQ(LoadU32(&bytes[4]), bytes.size() - 8);
    EXPECT_EQ(text.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(LoadU32(&bytes[16]), 16u);
    EXPECT_EQ(LoadU16(&bytes[20]), 1u) << "PCM";
    EXPECT_EQ(LoadU16(&bytes[22]), 1u) << "mono";
    EXPECT_EQ(LoadU32(&bytes[24]), 22050u);
    EXPECT_EQ(LoadU32(&bytes[28]), 44100u) << "bytes a second";
    EXPECT_EQ(LoadU16(&bytes[32]), 2u) << "block size";
    EXPECT_EQ(LoadU16(&bytes[34]), 16u) << "bits";
    EXPECT_EQ(text.substr(36, 4), "data");
    const u32 dataLength = LoadU32(&bytes[40]);
    EXPECT_EQ(dataLength, bytes.size() - 44);
    const f64 seconds = dataLength / 44100.0;
    EXPECT_GE(seconds, 0.2);
    EXPECT_LE(seconds, 4.0);
}

TEST(VoicePrompts, EveryWordHasARowAndBothRecordings) {
    const auto rows = ReadTable();
    for (const std::string_view word : kPromptWords) {
        SCOPED_TRACE(word);
        const auto row = rows.find(std::string(word));
        ASSERT_NE(row, rows.end());
        EXPECT_FALSE(row->second.first.empty());
        EXPECT_FALSE(row->second.second.empty());
        for (const char* language : {".en.wav", ".ru.wav"}) {
            // The shell finds them as the older edition names them too: in lower case.
            std::string lower(word);
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const auto found = platform::FindFileIgnoringCase(VoiceFolder(), lower + language);
            ASSERT_TRUE(found.has_value()) << lower << language;
            ExpectPromptWave(*found);
        }
    }
}

TEST(VoicePrompts, EveryRowIsRecordedAsTheDeviceWantsIt) {
    const auto rows = ReadTable();
    EXPECT_EQ(rows.size(), kPromptWords.size() + 2) << "with the older edition's in0050, in0100";
    EXPECT_EQ(rows.at("in0300"),
              (std::pair<std::string, std::string>{"in 300 metres", "через 300 метров"}));
    for (const auto& [word, texts] : rows) {
        ExpectPromptWave(VoiceFolder() / (word + ".en.wav"));
        ExpectPromptWave(VoiceFolder() / (word + ".ru.wav"));
    }
}

}  // namespace
}  // namespace mv
