#include "app/settings/key_codes.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace mv {
namespace {

TEST(KeyCodes, AListEndsAtItsEndOrAtATokenThatIsNotAKeyCode) {
    const struct {
        std::u16string text;
        std::vector<u32> codes;
    } cases[] = {
        {u"C1 C2 C3 C4", {0xC1, 0xC2, 0xC3, 0xC4, 0, 0}},
        {u"  c1\t  c2  ", {0xC1, 0xC2, 0, 0, 0, 0}},
        {u"FFFFFFFF 00000001", {0xFFFFFFFF, 1, 0, 0, 0, 0}},
        {u"C1 123456789 C3", {0xC1, 0, 0, 0, 0, 0}},  // more than 8 digits
        {u"C1 Z C3", {0xC1, 0, 0, 0, 0, 0}},
        {u"C1 0x10 C3", {0xC1, 0, 0, 0, 0, 0}},
        {u"C1,C2", {0, 0, 0, 0, 0, 0}},
        {u"-1", {0, 0, 0, 0, 0, 0}},
        {u"", {0, 0, 0, 0, 0, 0}},
        {u"1 2 3 4 5 6 7", {1, 2, 3, 4, 5, 6}},  // what does not fit is not read
    };
    for (const auto& c : cases) {
        std::array<u32, 6> codes;
        codes.fill(0xEE);
        ReadKeyList(c.text, codes);
        EXPECT_EQ(std::vector<u32>(codes.begin(), codes.end()), c.codes)
            << std::string(c.text.begin(), c.text.end());
    }
}

TEST(KeyCodes, ListsAreWrittenInUpperCaseWithoutLeadingZeros) {
    const std::array<u32, 5> codes{0x0D, 0, 0xFFFFFFFF, 0xab, 0x10};
    EXPECT_EQ(FormatKeyList(codes), u"D 0 FFFFFFFF AB 10");
    std::array<u32, 5> read{};
    ReadKeyList(FormatKeyList(codes), read);
    EXPECT_EQ(read, codes);
}

TEST(KeyCodes, ButtonsDropTheTenthPositionAndAlwaysWriteSeventeen) {
    const struct {
        std::u16string text;
        std::array<u32, 16> commands;
        std::u16string written;
    } cases[] = {
        {u"1 2 3 4 5 6 7 8 9 A B C D E F 10 11",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 0xB, 0xC, 0xD, 0xE, 0xF, 0x10, 0x11},
         u"1 2 3 4 5 6 7 8 9 0 B C D E F 10 11"},
        {u"C1 C2 C3 C4", {0xC1, 0xC2, 0xC3, 0xC4}, u"C1 C2 C3 C4 0 0 0 0 0 0 0 0 0 0 0 0 0"},
        {u"1 2 3 4 5 6 7 8 9 A B",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 0xB},
         u"1 2 3 4 5 6 7 8 9 0 B 0 0 0 0 0 0"},
    };
    for (const auto& c : cases) {
        KeyCodes keys;
        keys.commands.fill(0xEE);
        ReadButtons(c.text, keys);
        EXPECT_EQ(keys.commands, c.commands);
        EXPECT_EQ(FormatButtons(keys), c.written);
    }
}

}  // namespace
}  // namespace mv
