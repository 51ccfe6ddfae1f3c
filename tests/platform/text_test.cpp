#include "platform/text/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace mv {
namespace {

using platform::Utf16ToUtf8;
using platform::Utf8ToUtf16;

TEST(Text, WellFormedTextRoundTripsBetweenUtf8AndUtf16) {
    const struct {
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"", u""},
        {"Maravel 1.0", u"Maravel 1.0"},
        {"\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0",
         u"\u041C\u043E\u0441\u043A\u0432\u0430"},
        {"\xC2\x80\xDF\xBF", u"\u0080\u07FF"},                 // edges of the two-byte form
        {"\xE0\xA0\x80\xEF\xBF\xBF", u"\u0800\uFFFF"},         // edges of the three-byte form
        {"\xED\x9F\xBF\xEE\x80\x80", u"\uD7FF\uE000"},         // either side of the surrogates
        {"\xF0\x90\x80\x80", u"\U00010000"},                   // first supplementary character
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},                   // last code point
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},  // an embedded NUL is text too
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(Text, MalformedUtf8BecomesOneReplacementPerMaximalSubpart) {
    const struct {
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"\x80", u"\uFFFD"},                                // lone continuation byte
        {"\xFF\xFE", u"\uFFFD\uFFFD"},                      // bytes that never occur
        {"\xC3", u"\uFFFD"},                                // cut off at the end
        {"a\xE2\x82z", u"a\uFFFDz"},                        // cut off inside, text resumes
        {"\xE2\x82\xE2\x82\xAC", u"\uFFFD\u20AC"},          // a new lead byte starts over
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong two-byte form
        {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},            // overlong three-byte form
        {"\xF0\x80\x80\xAF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // overlong four-byte form
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\xF0\x9F\x98", u"\uFFFD"},                        // four-byte form cut off
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << testing::PrintToString(c.utf8);
}

TEST(Text, UnpairedSurrogatesBecomeReplacementCharacters) {
    const struct {
        std::u16string utf16;
        std::string utf8;
    } cases[] = {
        {u"\xD800", "\xEF\xBF\xBD"},
        {u"\xDC00x", "\xEF\xBF\xBDx"},
        {u"\xDC00\xD800", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // a pair in the wrong order
        {u"\xD83D\xD83D\xDE00", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8);
}

TEST(Text, LengthOfZeroTerminatedText) {
    EXPECT_EQ(platform::TextLength(nullptr), 0u);
    EXPECT_EQ(platform::TextLength(u""), 0u);
    EXPECT_EQ(platform::TextLength(u"\u0413\u041F\u0421"), 3u);
}

TEST(Text, BoundedCopyAlwaysTerminates) {
    const struct {
        const char16_t* source;
        std::size_t capacity;
        std::size_t copied;
        std::u16string result;
    } cases[] = {
        {u"route", 8, 5, u"route"}, {u"route", 6, 5, u"route"},  // exactly fits with its terminator
        {u"route", 5, 4, u"rout"},  {u"route", 1, 0, u""},
        {u"", 4, 0, u""},           {nullptr, 4, 0, u""},
    };
    for (const auto& c : cases) {
        char16_t buffer[8];
        std::fill(std::begin(buffer), std::end(buffer), u'#');
        EXPECT_EQ(platform::CopyText(buffer, c.capacity, c.source), c.copied);
        EXPECT_EQ(std::u16string(buffer), c.result);
        // Nothing is written past the capacity.
        for (std::size_t i = c.capacity; i < std::size(buffer); ++i)
            EXPECT_EQ(buffer[i], u'#');
    }
}

TEST(Text, BoundedCopyIntoNoRoomWritesNothing) {
    char16_t buffer[1] = {u'#'};
    EXPECT_EQ(platform::CopyText(buffer, 0, u"x"), 0u);
    EXPECT_EQ(buffer[0], u'#');
    EXPECT_EQ(platform::CopyText(nullptr, 4, u"x"), 0u);
}

TEST(Text, ComparisonIgnoresTheCaseOfAsciiLettersOnly) {
    const auto sign = [](i32 value) { return value < 0 ? -1 : value > 0 ? 1 : 0; };
    const struct {
        std::u16string_view a;
        std::u16string_view b;
        i32 expected;
    } cases[] = {
        {u"MapperDir", u"mapperdir", 0},
        {u"", u"", 0},
        {u"Warn", u"WarnTime", -1},
        {u"warntime", u"WARN", 1},
        {u"Alpha", u"beta", -1},  // folded: 'a' < 'b' although 'A' < 'b' too
        {u"ALPHA", u"alphb", -1},
        {u"Z", u"a", 1},             // 'z' > 'a' once folded, unlike the raw units
        {u"_", u"a", -1},            // '_' sits between the cases; letters compare as lower case
        {u"\u0416", u"\u0436", -1},  // Cyrillic letters keep their case
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sign(platform::CompareIgnoringAsciiCase(c.a, c.b)), c.expected)
            << Utf16ToUtf8(c.a) << " vs " << Utf16ToUtf8(c.b);
    }
}

}  // namespace
}  // namespace mv
