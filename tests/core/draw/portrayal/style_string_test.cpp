#include "core/window/portrayal/style_string.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace mv {
namespace {

constexpr f64 kUntouched = -7.0;
constexpr platform::ColourRef kUntouchedColour = 0xDEAD;

// Every destination of a style, small enough to show cutting, and filled with values that the
// parser must leave alone unless the style names them.
struct Parsed {
    std::array<char16_t, 8> name{u'?', 0};
    f64 size = kUntouched;
    std::array<u16, 4> codes{};
    std::array<f64, 3> dx{};
    std::array<f64, 3> dy{};
    std::array<f64, 3> p{};
    platform::ColourRef colour = kUntouchedColour;
    f64 x = kUntouched;
    f64 y = kUntouched;
    f64 w = kUntouched;
    f64 o = kUntouched;
    bool flag = false;

    explicit Parsed(std::u16string_view text) {
        TextStyle into;
        into.fontName = name;
        into.size = &size;
        into.codes = codes;
        into.dx = dx;
        into.dy = dy;
        into.p = p;
        into.colour = &colour;
        into.x = &x;
        into.y = &y;
        into.w = &w;
        into.o = &o;
        flag = ParseStyleString(text, into);
    }
    std::u16string Name() const { return std::u16string(name.data()); }
    template <std::size_t N>
    static std::vector<f64> List(const std::array<f64, N>& list) {
        return std::vector<f64>(list.begin() + 1, list.begin() + 1 + static_cast<int>(list[0]));
    }
    std::vector<u16> Codes() const {
        return std::vector<u16>(codes.begin() + 1, codes.begin() + 1 + codes[0]);
    }
};

std::string Show(std::u16string_view text) {
    return std::string(text.begin(), text.end());
}

TEST(ParseStyleString, ScalarKeys) {
    struct Case {
        std::u16string_view text;
        f64 size, x, y, w, o;
        platform::ColourRef colour;
        bool flag;
    };
    const f64 u = kUntouched;
    const platform::ColourRef c = kUntouchedColour;
    const Case cases[] = {
        // The flag alone: nothing written but the size, times the factor 1.
        {u"#*", u, u, u, u, u, c, true},
        {u"#x1.5;y-2;w3e1;o45", u, 1.5, -2, 30, 45, c, false},
        {u"#rFF0000", u, u, u, u, u, 0x0000FF, false},
        {u"#r0000FF", u, u, u, u, u, 0xFF0000, false},
        {u"#r123456", u, u, u, u, u, 0x563412, false},
        // Bits above the 24 of RRGGBB are dropped; wcstoul takes "0x" and negates modulo 2^32.
        {u"#r1FF0000", u, u, u, u, u, 0x0000FF, false},
        {u"#r0x00FF00", u, u, u, u, u, 0x00FF00, false},
        {u"#r-1", u, u, u, u, u, 0xFFFFFF, false},
        // The size factor applies once, at the end, whatever the order.
        {u"#z2;fS:10", 20, u, u, u, u, c, false},
        {u"#fS:10;z2", 20, u, u, u, u, c, false},
        // A later field overwrites an earlier one.
        {u"#w1;w2", u, u, u, 2, u, c, false},
        // A value followed directly by a key loses that key as its separator.
        {u"#w2r5", u, u, u, 2, u, c, false},
        // Fields that are read and dropped.
        {u"#e7;b8;a?12;l1;m2;n3;t4;k{any}r00FF00", u, u, u, u, u, 0x00FF00, false},
        {u"#k}w3", u, u, u, 3, u, c, false},
        {u"#q;w4", u, u, u, 4, u, c, false},
        // A "#" ends the style.
        {u"#w1#w2", u, u, u, 1, u, c, false},
        // Numbers as wcstod reads them.
        {u"#x 12;y+3;w.5;o0x10", u, 12, 3, 0.5, 16, c, false},
        // "e" without digits ends the number and is its separator; ";" is then a key.
        {u"#x1e;y2", u, 1, u, u, u, c, false},
        {u"#x-;y2", u, 0, u, u, u, c, false},
        {u"#xinf", u, std::numeric_limits<f64>::infinity(), u, u, u, c, false},
    };
    for (const Case& k : cases) {
        const Parsed parsed(k.text);
        EXPECT_EQ(parsed.flag, k.flag) << Show(k.text);
        EXPECT_EQ(parsed.size, k.size) << Show(k.text);
        EXPECT_EQ(parsed.x, k.x) << Show(k.text);
        EXPECT_EQ(parsed.y, k.y) << Show(k.text);
        EXPECT_EQ(parsed.w, k.w) << Show(k.text);
        EXPECT_EQ(parsed.o, k.o) << Show(k.text);
        EXPECT_EQ(parsed.colour, k.colour) << Show(k.text);
    }
}

TEST(ParseStyleString, FontNames) {
    struct Case {
        std::u16string_view text;
        std::u16string name;
        f64 size;
    };
    for (const Case& c : {
             Case{u"#fS52-C:10", u"S52-C", 10},
             Case{u"#fTahoma:8.5;w1", u"Tahoma", 8.5},
             Case{u"#f:3", u"", 3},
             // Cut to the buffer of 8 units, terminator included.
             Case{u"#fAVeryLongName:9", u"AVeryLo", 9},
             // Without ":" the name runs to the end and there is no size.
             Case{u"#fS52", u"S52", kUntouched},
         }) {
        const Parsed parsed(c.text);
        EXPECT_EQ(parsed.Name(), c.name) << Show(c.text);
        EXPECT_EQ(parsed.size, c.size) << Show(c.text);
    }
}

TEST(ParseStyleString, Lists) {
    struct Case {
        std::u16string_view text;
        std::vector<u16> codes;
        std::vector<f64> dx, dy, p;
    };
    for (const Case& c : {
             Case{u"#s116", {116}, {}, {}, {}},
             // The code list keeps counting over several fields; codes are cut to 16 bits.
             Case{u"#s1:2;s70000", {1, 2, 4464}, {}, {}, {}},
             // Beyond the buffer codes and values are dropped.
             Case{u"#s1:2:3:4:5", {1, 2, 3}, {}, {}, {}},
             Case{u"#dx1:2:3", {}, {1, 2}, {}, {}},
             Case{u"#dy4", {}, {}, {4}, {}},
             Case{u"#dq5:6", {}, {}, {5, 6}, {}},
             Case{u"#p0.5:6;dx7", {}, {7}, {}, {0.5, 6}},
             // An empty number counts as 0.
             Case{u"#dx;w1", {}, {0}, {}, {}},
         }) {
        const Parsed parsed(c.text);
        EXPECT_EQ(parsed.Codes(), c.codes) << Show(c.text);
        EXPECT_EQ(Parsed::List(parsed.dx), c.dx) << Show(c.text);
        EXPECT_EQ(Parsed::List(parsed.dy), c.dy) << Show(c.text);
        EXPECT_EQ(Parsed::List(parsed.p), c.p) << Show(c.text);
    }
}

TEST(ParseStyleString, OneListMayServeTwoKeys) {
    std::array<f64, 8> lengths{};
    TextStyle into;
    into.dx = lengths;
    into.p = lengths;
    ParseStyleString(u"#dx1:2:3;p4", into);
    EXPECT_EQ(lengths[0], 1.0);
    EXPECT_EQ(lengths[1], 4.0);
}

TEST(ParseStyleString, StopsAtTheEndOfTheText) {
    // Each of these ended inside a field; none may write past its end or read on.
    for (const std::u16string_view text : {u"#", u"#k{no end;w5", u"#kw5", u"#d", u"#a", u"#a?",
                                           u"#f", u"#fName", u"#x", u"#w1;", u"#w1;d", u"#s1:"}) {
        const Parsed parsed(text);
        EXPECT_FALSE(parsed.flag) << Show(text);
        EXPECT_EQ(parsed.colour, kUntouchedColour) << Show(text);
        EXPECT_TRUE(Parsed::List(parsed.dx).empty()) << Show(text);
        EXPECT_TRUE(Parsed::List(parsed.dy).empty()) << Show(text);
        EXPECT_NE(parsed.w, 5.0) << Show(text);
    }
    // Nothing given to write to: the style is still read to its end.
    EXPECT_TRUE(ParseStyleString(u"#fS:3;s1;dx2;dy3;p4;r5;x6;y7;w8;o9;*", TextStyle{}));
}

TEST(SplitStyles, EachStyleRunsToTheEndOfTheText) {
    std::array<std::u16string_view, kMaxStyles> starts;
    struct Case {
        std::u16string_view text;
        std::vector<std::u16string_view> styles;
    };
    for (const Case& c : {
             Case{u"", {}},
             Case{u"w1#w2", {}},
             Case{u"#w1", {u"#w1"}},
             Case{u"#w1#w2", {u"#w1#w2", u"#w2"}},
             // A leading "##" loses one "#".
             Case{u"##w1#w2", {u"#w1#w2", u"#w2"}},
             Case{u"#fA#B:1", {u"#fA#B:1", u"#B:1"}},
         }) {
        const std::size_t count = SplitStyles(c.text, starts);
        EXPECT_EQ(std::vector(starts.begin(), starts.begin() + static_cast<int>(count)), c.styles)
            << Show(c.text);
    }
    std::u16string many;
    for (int i = 0; i < 20; ++i)
        many += u"#w1";
    EXPECT_EQ(SplitStyles(many, starts), kMaxStyles);
    EXPECT_EQ(starts.back().size(), 5u * 3);
}

}  // namespace
}  // namespace mv
