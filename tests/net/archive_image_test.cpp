#include "net/archive_image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/service_records.h"
#include "support/byte_values.h"
#include "support/scoped_env.h"

namespace mv {
namespace {

using test::Bytes;

std::vector<u8> Concat(std::vector<u8> first, const std::vector<u8>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// `count` units of 'a' in UTF-16LE.
std::vector<u8> Units(std::size_t count) {
    std::vector<u8> bytes;
    for (std::size_t i = 0; i < count; ++i)
        bytes.insert(bytes.end(), {'a', 0});
    return bytes;
}

struct StringForm {
    std::size_t length;
    std::vector<u8> head;  // the marker and the length form
};

class ArchiveString : public testing::TestWithParam<StringForm> {};

TEST_P(ArchiveString, IsWrittenAfterItsMarkerWithTheShortestLengthFormAndReadBack) {
    const std::u16string text(GetParam().length, u'a');
    CMemFileEx file;
    ImageWriter(file).WriteString(text);
    EXPECT_EQ(file.bytes, Concat(GetParam().head, Units(GetParam().length)));
    ImageReader reader(file.bytes);
    std::u16string read;
    ASSERT_TRUE(reader.ReadString(read));
    EXPECT_EQ(read, text);
    EXPECT_EQ(reader.Remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Lengths, ArchiveString,
                         testing::Values(StringForm{0, Bytes({0xFF, 0xFE, 0xFF, 0x00})},
                                         StringForm{254, Bytes({0xFF, 0xFE, 0xFF, 0xFE})},
                                         StringForm{255,
                                                    Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00})},
                                         StringForm{65534, Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF,
                                                                  0xFF, 0xFE, 0xFF, 0x00, 0x00})}));

struct ReadCase {
    const char* name;
    std::vector<u8> bytes;
    std::u16string text;  // when read
    bool reads;
};

class ArchiveStringRead : public testing::TestWithParam<ReadCase> {
    test::ScopedEnv codePage_{"MARAVEL_CODEPAGE", "1251"};
};

TEST_P(ArchiveStringRead, TakesEveryLengthFormAndRefusesLengthsBeyondTheImage) {
    ImageReader reader(GetParam().bytes);
    std::u16string text = u"untouched";
    EXPECT_EQ(reader.ReadString(text), GetParam().reads);
    if (GetParam().reads) {
        EXPECT_EQ(text, GetParam().text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ArchiveStringRead,
    testing::Values(
        ReadCase{"AnsiShort", Bytes({0x02, 0xC0, 'b'}), u"\u0410b", true},
        ReadCase{"AnsiWord", Bytes({0xFF, 0x01, 0x00, 'z'}), u"z", true},
        ReadCase{"AnsiDword", Bytes({0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 'y'}), u"y", true},
        ReadCase{"AnsiQword",
                 Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 'q'}),
                 u"q", true},
        ReadCase{"WideDword",
                 Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 0x1F, 0x04}), u"\u041F",
                 true},
        ReadCase{"WideQword", Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                     1,    0,    0,    0,    0,    0,    0,    0,    'w',  0}),
                 u"w", true},
        ReadCase{"HugeQwordLength",
                 Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}),
                 u"", false},
        ReadCase{"WideUnitsCut", Bytes({0xFF, 0xFE, 0xFF, 0x02, 'a', 0, 'b'}), u"", false},
        ReadCase{"AnsiCut", Bytes({0x05, 'a'}), u"", false},
        ReadCase{"LengthCut", Bytes({0xFF, 0xFE}), u"", false},
        ReadCase{"Empty", Bytes({}), u"", false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ArchiveTime, IsWrittenMarkedAndReadInBothForms) {
    CMemFileEx file;
    ImageWriter(file).WriteTime(0x123456789A);
    EXPECT_EQ(file.bytes, Bytes({0x0A, 0, 0, 0x80, 0x9A, 0x78, 0x56, 0x34, 0x12, 0, 0, 0}));
    i64 seconds = 0;
    ImageReader marked(file.bytes);
    ASSERT_TRUE(marked.ReadTime(seconds));
    EXPECT_EQ(seconds, 0x123456789A);

    const std::vector<u8> bare = Bytes({0xFF, 0xFF, 0xFF, 0xFF});
    ImageReader reader(bare);
    ASSERT_TRUE(reader.ReadTime(seconds));
    EXPECT_EQ(seconds, -1);

    const std::vector<u8> cut = Bytes({0x0A, 0, 0, 0x80, 1, 2});
    ImageReader cutReader(cut);
    EXPECT_FALSE(cutReader.ReadTime(seconds));
}

TEST(ArchiveRecords, ARequestIsItsLoginPasswordAndNumber) {
    CMemFileEx file;
    ImageWriter writer(file);
    CRequest{u"me", u"pw", 287}.Serialize(writer);
    EXPECT_EQ(file.bytes, Bytes({0xFF, 0xFE, 0xFF, 2, 'm', 0, 'e',  0,    0xFF, 0xFE,
                                 0xFF, 2,    'p',  0, 'w', 0, 0x1F, 0x01, 0,    0}));
    CRequest read;
    ImageReader reader(file.bytes);
    ASSERT_TRUE(read.Serialize(reader));
    EXPECT_EQ(read.login, u"me");
    EXPECT_EQ(read.password, u"pw");
    EXPECT_EQ(read.number, 287u);
}

TEST(ArchiveRecords, AFilePackageIsItsNameTimeCountAndBytes) {
    const CFilePackage package{u"a.jam", 1370073600, {1, 2, 3}};
    CMemFileEx file;
    ImageWriter writer(file);
    package.Serialize(writer);
    EXPECT_EQ(file.bytes,
              Bytes({0xFF, 0xFE, 0xFF, 5,    'a',  0, '.', 0, 'j', 0, 'a', 0, 'm', 0, 0x0A, 0, 0,
                     0x80, 0x00, 0xAA, 0xA9, 0x51, 0, 0,   0, 0,   3, 0,   0, 0,   1, 2,    3}));
    CFilePackage read;
    ImageReader reader(file.bytes);
    ASSERT_TRUE(read.Serialize(reader));
    EXPECT_EQ(read.name, package.name);
    EXPECT_EQ(read.time, package.time);
    EXPECT_EQ(read.data, package.data);
}

TEST(ArchiveRecords, ACountAboveTheBytesLeftFailsTheRead) {
    const std::vector<u8> bytes =
        Bytes({0x01, 'n', 0x05, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3});
    CFilePackage read;
    ImageReader reader(bytes);
    EXPECT_FALSE(read.Serialize(reader));
    EXPECT_TRUE(read.data.empty());
}

}  // namespace
}  // namespace mv
