#include <gtest/gtest.h>

#include <string>

#include "platform/text/list_collation.h"
#include "platform/text/text.h"

namespace mv::platform {
namespace {

TEST(ListCollation, PunctuationLeadsDigitsAndLettersFollowWithoutCase) {
    // Each pair in the order a sorted list keeps them.
    const struct {
        std::u16string first;
        std::u16string second;
    } ordered[] = {
        {u"<bookmarks>", u"1st street"},
        {u"<bookmarks>", u"Aachen"},
        {u"_under", u"0"},
        {u"9 Alps", u"alpha"},
        {u"apple", u"Banana"},
        {u"Zebra", u"zoo"},
        {u"Äpfel", u"Birne"},
        {u"a-b", u"a1"},
        {u"a1", u"ab"},
        {u"Sea", u"seaside"},
        {u"Абрикос", u"вишня"},
        {u"Ёлка", u"Жук"},
        {u"Ёлка", u"ель"},
        {u"zulu", u"Арбуз"},
        {u"Apple", u"apple"},
    };
    for (const auto& [first, second] : ordered) {
        EXPECT_LT(CompareListTexts(first, second), 0) << Utf16ToUtf8(first + u" < " + second);
        EXPECT_GT(CompareListTexts(second, first), 0) << Utf16ToUtf8(second + u" > " + first);
    }
    EXPECT_EQ(CompareListTexts(u"Same", u"Same"), 0);
}

TEST(ListCollation, PrefixesMatchWithoutCaseInLatinAndCyrillic) {
    EXPECT_TRUE(StartsWithIgnoringCase(u"Vaduz", u"vAD"));
    EXPECT_TRUE(StartsWithIgnoringCase(u"Москва", u"мОС"));
    EXPECT_TRUE(StartsWithIgnoringCase(u"any", u""));
    EXPECT_FALSE(StartsWithIgnoringCase(u"Va", u"Vaduz"));
    EXPECT_FALSE(StartsWithIgnoringCase(u"Schaan", u"Vaduz"));
}

}  // namespace
}  // namespace mv::platform
