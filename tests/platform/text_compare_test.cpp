#include "platform/text/text_compare.h"

#include <gtest/gtest.h>

namespace mv::platform {
namespace {

TEST(TextCompare, OrdersLikeTheListsShowThem) {
    struct Case {
        std::u16string_view a, b;
        int sign;
    };
    const Case cases[] = {
        {u"a", u"b", -1},           {u"Ab", u"b", -1},       {u"ab", u"AB", 1},
        {u"AB", u"ab", -1},         {u"abc", u"abc", 0},     {u"a", u"ab", -1},
        {u"Äpfel", u"Apfel", 1},    {u"Äpfel", u"Apfz", -1}, {u"Ärger", u"Birne", -1},
        {u"Čapek", u"Dvořák", -1},  {u"ёлка", u"ель", -1},   {u"ёж", u"ежа", -1},
        {u"ёж", u"еж", 1},          {u"Łódź", u"Lodz", 1},   {u"Łódź", u"Lodzia", -1},
        {u"Straße", u"Strasse", 1}, {u"", u"", 0},           {u"", u"a", -1},
    };
    for (const Case& c : cases) {
        const i32 result = lstrcmpiW(c.a, c.b);
        EXPECT_EQ((result > 0) - (result < 0), c.sign)
            << std::string(c.a.begin(), c.a.end()) << " vs " << std::string(c.b.begin(), c.b.end());
        const i32 back = lstrcmpiW(c.b, c.a);
        EXPECT_EQ((back > 0) - (back < 0), -c.sign);
    }
}

TEST(TextCompare, FoldsAccentedLettersToTheirBase) {
    EXPECT_EQ(BaseLetterUnit(u'é'), u'e');
    EXPECT_EQ(BaseLetterUnit(u'ÿ'), u'y');
    EXPECT_EQ(BaseLetterUnit(u'ß'), u'ß');
    EXPECT_EQ(BaseLetterUnit(u'æ'), u'æ');
    EXPECT_EQ(BaseLetterUnit(u'÷'), u'÷');
    EXPECT_EQ(BaseLetterUnit(u'ő'), u'o');
    EXPECT_EQ(BaseLetterUnit(u'ž'), u'z');
    EXPECT_EQ(BaseLetterUnit(u'ſ'), u's');
    EXPECT_EQ(BaseLetterUnit(u'ё'), u'е');
    EXPECT_EQ(BaseLetterUnit(u'я'), u'я');
}

}  // namespace
}  // namespace mv::platform
