#include "platform/text/code_page.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "support/scoped_env.h"

namespace mv {
namespace {

constexpr u32 kCodePages[] = {1251, 1252};

std::array<char, 256> EveryByte() {
    std::array<char, 256> bytes;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i);
    return bytes;
}

// What the system's converter makes of one byte; nothing when it rejects the byte.
std::optional<char16_t> IconvUnit(const char* codePage, u8 byte) {
    iconv_t converter = iconv_open("UTF-16LE", codePage);
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    char in = static_cast<char>(byte);
    unsigned char out[4] = {};
    char* inPointer = &in;
    char* outPointer = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    const std::size_t result = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1) || outLeft != 2) return std::nullopt;
    return static_cast<char16_t>(out[0] | (out[1] << 8));
}

TEST(CodePage, EveryByteRoundTripsThroughUtf16) {
    const std::array<char, 256> bytes = EveryByte();
    for (const u32 codePage : kCodePages) {
        std::array<char16_t, 256> units{};
        ASSERT_EQ(MultiByteToWideString2(codePage, bytes.data(), 256, units.data(), 256), 256);
        std::array<char, 256> back{};
        ASSERT_EQ(WideToMultiByteString(codePage, units.data(), 256, back.data(), 256), 256);
        EXPECT_EQ(back, bytes) << codePage;
        for (int byte = 0; byte < 0x80; ++byte)
            EXPECT_EQ(units[byte], byte) << codePage;
    }
}

TEST(CodePage, TablesAgreeWithTheSystemConverter) {
    const struct {
        u32 codePage;
        const char* iconvName;
        std::vector<u8> undefined;
    } cases[] = {
        {1251, "CP1251", {0x98}},
        {1252, "CP1252", {0x81, 0x8D, 0x8F, 0x90, 0x9D}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(IconvUnit(c.iconvName, 'A').has_value()) << "no iconv for " << c.iconvName;
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const char in = static_cast<char>(byte);
            char16_t unit = 0;
            ASSERT_EQ(MultiByteToWideString2(c.codePage, &in, 1, &unit, 1), 1);
            const bool undefined =
                std::find(c.undefined.begin(), c.undefined.end(), byte) != c.undefined.end();
            if (undefined) {
                // The system converter rejects these; the device gives the C1 control point.
                EXPECT_EQ(unit, byte) << c.codePage << " byte " << byte;
            } else {
                EXPECT_EQ(std::optional<char16_t>(unit), IconvUnit(c.iconvName, byte))
                    << c.codePage << " byte " << byte;
            }
        }
    }
}

TEST(CodePage, UnitsOutsideTheCodePageBecomeQuestionMarks) {
    const struct {
        u32 codePage;
        std::u16string text;
        std::string bytes;
    } cases[] = {
        {1251, u"A\u0436\u20AC\u4E2D", "A\xE6\x88?"},
        {1252, u"A\u0436\u20AC\u4E2D", "A?\x80?"},
        {1252, u"\u0080\u00FF", "?\xFF"},  // U+0080 is not one of 1252's unused bytes
        {1251, u"\u00E9\u0451", "?\xB8"},
        {1252, u"\U0001F600", "??"},  // one byte for each unit of a surrogate pair
    };
    for (const auto& c : cases) {
        std::string out(c.text.size(), '\0');
        const i32 length = static_cast<i32>(c.text.size());
        EXPECT_EQ(WideToMultiByteString(c.codePage, c.text.data(), length, out.data(), length),
                  length);
        EXPECT_EQ(out, c.bytes) << c.codePage;
    }
}

TEST(CodePage, LengthAndCapacityRules) {
    // Both directions see the same three letters and must follow the same rules.
    const char text[] = "abc";
    const char16_t wideText[] = u"abc";
    const struct {
        const char* name;
        bool withText;
        i32 length;
        bool withBuffer;
        i32 capacity;
        i32 result;
        std::string written;
    } cases[] = {
        {"explicit length", true, 3, true, 8, 3, "abc"},
        {"explicit length stops early", true, 2, true, 8, 2, "ab"},
        {"terminated text counts its terminator", true, -1, true, 8, 4, std::string("abc\0", 4)},
        {"exact fit", true, 3, true, 3, 3, "abc"},
        {"size query", true, -1, true, 0, 4, ""},
        {"size query without a buffer", true, 3, false, 0, 3, ""},
        {"buffer too small", true, -1, true, 3, 0, ""},
        {"empty text", true, 0, true, 8, 0, ""},
        {"null text", false, -1, true, 8, 0, ""},
        {"length below -1", true, -2, true, 8, 0, ""},
        {"negative capacity", true, 3, true, -1, 0, ""},
        {"capacity without a buffer", true, 3, false, 8, 0, ""},
    };
    for (const auto& c : cases) {
        const std::size_t untouched = 8 - c.written.size();

        std::u16string units(8, u'*');
        EXPECT_EQ(MultiByteToWideString2(1252, c.withText ? text : nullptr, c.length,
                                         c.withBuffer ? units.data() : nullptr, c.capacity),
                  c.result)
            << c.name;
        EXPECT_EQ(units, std::u16string(c.written.begin(), c.written.end()) +
                             std::u16string(untouched, u'*'))
            << c.name;

        std::string bytes(8, '*');
        EXPECT_EQ(WideToMultiByteString(1252, c.withText ? wideText : nullptr, c.length,
                                        c.withBuffer ? bytes.data() : nullptr, c.capacity),
                  c.result)
            << c.name;
        EXPECT_EQ(bytes, c.written + std::string(untouched, '*')) << c.name;
    }
}

TEST(CodePage, UnsupportedCodePageConvertsNothing) {
    const char text[] = "abc";
    const char16_t wide[] = u"abc";
    char16_t units[8] = {};
    char bytes[8] = {};
    for (const i32 capacity : {0, 8}) {
        EXPECT_EQ(MultiByteToWideString2(1253, text, 3, units, capacity), 0);
        EXPECT_EQ(WideToMultiByteString(1253, wide, 3, bytes, capacity), 0);
    }
    EXPECT_EQ(units[0], u'\0');
    EXPECT_EQ(bytes[0], '\0');
}

TEST(CodePage, WholeTextsToUtf16) {
    const struct {
        u32 codePage;
        std::string_view text;
        std::u16string expected;
    } cases[] = {
        {1251, "\xC2\xE0\xE4\xF3\xF6 1", u"Вадуц 1"},
        {1252, "Z\xFCrich", u"Zürich"},
        {1251, "", u""},
        {1253, "abc", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodePageToUtf16(c.codePage, c.text), c.expected) << c.codePage;
}

TEST(CodePage, AnsiCodePageFollowsTheEnvironment) {
    const struct {
        std::optional<std::string> lang;
        std::optional<std::string> forced;
        u32 expected;
    } cases[] = {
        {"ru_RU.UTF-8", std::nullopt, 1251},
        {"ru", std::nullopt, 1251},
        {"en_US.UTF-8", std::nullopt, 1252},
        {"C", std::nullopt, 1252},
        {std::nullopt, std::nullopt, 1252},
        {"uk_UA.UTF-8", std::nullopt, 1252},
        {"en_US.UTF-8", "1251", 1251},
        {"ru_RU.UTF-8", "1252", 1252},
        {"ru_RU.UTF-8", "1253", 1251},  // only the two code pages we carry can be forced
        {"en_GB", "", 1252},
    };
    for (const auto& c : cases) {
        test::ScopedEnv lang("LANG", c.lang);
        test::ScopedEnv forced("MARAVEL_CODEPAGE", c.forced);
        EXPECT_EQ(platform::AnsiCodePage(), c.expected)
            << c.lang.value_or("(unset)") << " / " << c.forced.value_or("(unset)");
    }
}

TEST(CodePage, CodePageZeroIsTheAnsiCodePage) {
    const char letter = '\xC0';
    const char16_t cyrillic = u'\u0410';
    const struct {
        const char* forced;
        char16_t unit;
    } cases[] = {{"1251", u'\u0410'}, {"1252", u'\u00C0'}};
    for (const auto& c : cases) {
        test::ScopedEnv forced("MARAVEL_CODEPAGE", c.forced);
        char16_t unit = 0;
        EXPECT_EQ(MultiByteToWideString2(0, &letter, 1, &unit, 1), 1);
        EXPECT_EQ(unit, c.unit) << c.forced;
        char byte = 0;
        EXPECT_EQ(WideToMultiByteString(0, &cyrillic, 1, &byte, 1), 1);
        EXPECT_EQ(byte, c.unit == cyrillic ? letter : '?') << c.forced;
    }
}

}  // namespace
}  // namespace mv
