#include "core/window/portrayal/text_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <string>

namespace mv {
namespace {

std::wstring Wide(std::u16string_view text) {
    return std::wstring(text.begin(), text.end());
}

std::string Narrow(std::u16string_view text) {
    return std::string(text.begin(), text.end());
}

TEST(ReadDecimal, ReadsAsTheCLibraryDoes) {
    for (const std::u16string_view text :
         {u"12",       u"  -3.5;", u"+.5x",      u"1e3",      u"1e",    u"1e+",      u"2E-2:",
          u".",        u"-",       u"",          u"abc",      u"0x1A",  u"0x",       u"0x.8p1",
          u"0x1p-2",   u"inf",     u"-Infinity", u"INFINITE", u"nan",   u"NaN(x_1)", u"nan(",
          u"nan(a b)", u"1.5.5",   u"00012",     u"\t7",      u"1e999", u"1e-999",   u"-0"}) {
        const std::wstring wide = Wide(text);
        wchar_t* end = nullptr;
        const f64 expected = std::wcstod(wide.c_str(), &end);
        f64 value = -1.0;
        const std::size_t read = ReadDecimal(text, value);
        EXPECT_EQ(read, static_cast<std::size_t>(end - wide.c_str())) << Narrow(text);
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(value)) << Narrow(text);
        } else {
            EXPECT_EQ(value, expected) << Narrow(text);
            EXPECT_EQ(std::signbit(value), std::signbit(expected)) << Narrow(text);
        }
    }
}

TEST(ReadUnsigned, ReadsAsTheCLibraryDoesWithin32Bits) {
    struct Case {
        std::u16string_view text;
        u32 base;
    };
    for (const Case& c :
         {Case{u"12", 10}, Case{u" +7:", 10}, Case{u"-1", 10}, Case{u"ff", 16}, Case{u"0xFF00", 16},
          Case{u"0x", 16}, Case{u"0xg", 16}, Case{u"FF", 10}, Case{u"", 10}, Case{u"-", 10},
          Case{u"4294967295", 10}, Case{u"12ab", 16}, Case{u"z", 36}}) {
        const std::wstring wide = Wide(c.text);
        wchar_t* end = nullptr;
        const u32 expected = static_cast<u32>(std::wcstoul(wide.c_str(), &end, c.base));
        u32 value = 99;
        EXPECT_EQ(ReadUnsigned(c.text, c.base, value), static_cast<std::size_t>(end - wide.c_str()))
            << Narrow(c.text);
        EXPECT_EQ(value, expected) << Narrow(c.text);
    }
}

TEST(ReadUnsigned, LargeValuesStickAtThe32BitLimit) {
    u32 value = 0;
    EXPECT_EQ(ReadUnsigned(u"4294967296", 10, value), 10u);
    EXPECT_EQ(value, 0xFFFFFFFFu);
    EXPECT_EQ(ReadUnsigned(u"-99999999999", 10, value), 12u);
    EXPECT_EQ(value, 0xFFFFFFFFu);
    EXPECT_EQ(ReadUnsigned(u"12", 1, value), 0u);
    EXPECT_EQ(value, 0u);
}

}  // namespace
}  // namespace mv
