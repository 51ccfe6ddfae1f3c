#include "core/receiver/nmea_sentences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/map/geometry/angle_units.h"
#include "support/nmea_text.h"

namespace mv {
namespace {

// Every sentence the assembler gives for `bytes`, narrowed back to bytes.
std::vector<std::string> Assemble(NmeaSentenceAssembler& assembler, const std::string& bytes) {
    std::vector<std::string> sentences;
    for (const char byte : bytes) {
        if (const auto sentence = assembler.Take(static_cast<u8>(byte)))
            sentences.emplace_back(sentence->begin(), sentence->end());
    }
    return sentences;
}

struct AssemblyCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> sentences;
};

TEST(NmeaSentenceAssembler, SentencesRunFromADollarToALineEnd) {
    const std::string longest = "$" + std::string(NmeaSentenceAssembler::kLongest - 2, 'A');
    const AssemblyCase cases[] = {
        {"either line end", "$A,1\r\n$B,2\n$C,3\r", {"$A,1", "$B,2", "$C,3"}},
        {"bytes before a dollar", "junk$A,1\r\nno dollar\r\n", {"$A,1"}},
        {"a dollar starts again", "$A,1$B,2\r\n", {"$B,2"}},
        {"an unfinished sentence", "$A,1", {}},
        {"the longest kept", longest + "\r\n", {longest}},
        {"one more is dropped", longest + "A\r\n$B\r\n", {"$B"}},
        {"high bytes as characters", "$\xE9\r\n", {"$\xE9"}},
    };
    for (const AssemblyCase& c : cases) {
        SCOPED_TRACE(c.name);
        NmeaSentenceAssembler assembler;
        EXPECT_EQ(Assemble(assembler, c.bytes), c.sentences);
    }
}

TEST(NmeaSentenceAssembler, ADroppedSentenceEndsInNothing) {
    NmeaSentenceAssembler assembler;
    EXPECT_TRUE(Assemble(assembler, "$GPRMC,1").empty());
    assembler.Drop();
    EXPECT_TRUE(Assemble(assembler, ",2\r\n").empty());
    EXPECT_EQ(Assemble(assembler, "$A\r\n"), std::vector<std::string>{"$A"});
}

struct ReadingCase {
    std::string sentence;
    NmeaKind kind;
    bool positioned;
};

TEST(ReadNmeaSentence, KindsAndPositions) {
    const ReadingCase cases[] = {
        {test::WithChecksum("GPRMC,120000,A,5530.000,N,01000.000,E,10,45,010107,,"), NmeaKind::kRmc,
         true},
        {test::WithChecksum("GNRMC,120000,V,5530.000,N,01000.000,E,10,45,010107,,"), NmeaKind::kRmc,
         false},
        {test::WithChecksum("GPGGA,120000,5530.000,N,01000.000,E,1,08,2.1,545.4,M,46.9,M,,"),
         NmeaKind::kGga, true},
        {test::WithChecksum("GLGGA,120000,5530.000,N,01000.000,E,0,00,,,M,,M,,"), NmeaKind::kGga,
         false},
        {"$GPRMC,120000,A,5530.000,N,01000.000,E,10,45,010107,,*00", NmeaKind::kOther, false},
        {test::WithChecksum("GPGSA,A,3,03,06,,1.6,0.9,1.3"), NmeaKind::kOther, false},
        {test::WithChecksum("GPRMC").substr(1), NmeaKind::kOther, false},
        {"$GPRM", NmeaKind::kOther, false},
    };
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(c.sentence);
        const NmeaReading reading = ReadNmeaSentence(test::Wide(c.sentence));
        EXPECT_EQ(reading.kind, c.kind);
        EXPECT_EQ(reading.positioned, c.positioned);
        if (!c.positioned) continue;
        EXPECT_DOUBLE_EQ(reading.latitude, 55.5 * kRadiansPerDegree);
        EXPECT_DOUBLE_EQ(reading.longitude, 10.0 * kRadiansPerDegree);
    }
}

TEST(ReadNmeaSentence, RmcGivesTheMotionAndGgaTheDilution) {
    const NmeaReading rmc = ReadNmeaSentence(
        test::Wide(test::WithChecksum("GPRMC,120000,A,5530.000,N,01000.000,E,10.5,45,010107,,")));
    EXPECT_EQ(rmc.knots, 10.5);
    EXPECT_EQ(rmc.course, 45.0);
    const NmeaReading gga = ReadNmeaSentence(test::Wide(
        test::WithChecksum("GPGGA,120000,5530.000,N,01000.000,E,1,08,2.1,545.4,M,46.9,M,,")));
    EXPECT_EQ(gga.hdop, 2.1);
}

TEST(NmeaSentenceKind, ByTheTypeAloneWhateverTheChecksum) {
    EXPECT_EQ(NmeaSentenceKind(u"$GPRMC,*00"), NmeaKind::kRmc);
    EXPECT_EQ(NmeaSentenceKind(u"$GNGGA"), NmeaKind::kGga);
    EXPECT_EQ(NmeaSentenceKind(u"$GPGSV,1"), NmeaKind::kOther);
    EXPECT_EQ(NmeaSentenceKind(u"GPRMC,1"), NmeaKind::kOther);
}

}  // namespace
}  // namespace mv
