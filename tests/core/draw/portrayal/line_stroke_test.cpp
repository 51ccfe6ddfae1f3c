#include "core/draw/portrayal/line_stroke.h"

#include <gtest/gtest.h>

#include <memory>

namespace mv {
namespace {

// Styles read into a work area of their own.
class ObjectStyles : public ::testing::Test {
protected:
    std::size_t Read(std::u16string_view text, StyleUse use = StyleUse::kLine) {
        return ReadObjectStyles(text, use, *work, styles);
    }

    std::unique_ptr<DrawWorkArea> work = std::make_unique<DrawWorkArea>();
    std::array<PortrayalStyle, kMaxStyles> styles;
};

TEST_F(ObjectStyles, WithoutAStyleTextOneBlackOverriddenLine) {
    for (const std::u16string_view text : {u"", u"w5;r00FF00"}) {
        ASSERT_EQ(Read(text), 1u);
        EXPECT_TRUE(styles[0].overridden);
        EXPECT_EQ(styles[0].colour, 0u);
        EXPECT_EQ(styles[0].w, 0.0);
        EXPECT_TRUE(styles[0].Codes().empty());
        EXPECT_TRUE(styles[0].Lengths().empty());
    }
}

TEST_F(ObjectStyles, ASingleStyleIsAlwaysOverridden) {
    ASSERT_EQ(Read(u"#w5"), 1u);
    EXPECT_TRUE(styles[0].overridden);
    ASSERT_EQ(Read(u"#w5#w3;*"), 2u);
    EXPECT_FALSE(styles[0].overridden);
    EXPECT_TRUE(styles[1].overridden);
}

TEST_F(ObjectStyles, TheLineRendererReadsDxAndPIntoOneListOfLengths) {
    ASSERT_EQ(Read(u"#dx1:2;p3:4:5;dy6#p7#fS52-C:15;s116:117;o30"), 3u);
    EXPECT_EQ(std::vector(styles[0].Lengths().begin(), styles[0].Lengths().end()),
              (std::vector<f64>{3, 4, 5}));
    EXPECT_TRUE(styles[0].VerticalSteps().empty());
    EXPECT_EQ(styles[1].Lengths().size(), 1u);
    EXPECT_EQ(std::u16string_view(styles[2].fontName.data()), u"S52-C");
    EXPECT_EQ(styles[2].size, 15.0);
    EXPECT_EQ(std::vector(styles[2].Codes().begin(), styles[2].Codes().end()),
              (std::vector<u16>{116, 117}));
    EXPECT_EQ(styles[2].o, 30.0);
}

TEST_F(ObjectStyles, TheAreaRendererReadsItsTwoStepLists) {
    ASSERT_EQ(Read(u"#dx500;dy450;p9;x3;y4", StyleUse::kArea), 1u);
    EXPECT_EQ(styles[0].Lengths()[0], 500.0);
    EXPECT_EQ(styles[0].VerticalSteps()[0], 450.0);
    EXPECT_EQ(styles[0].x, 3.0);
    EXPECT_EQ(styles[0].y, 4.0);
}

TEST_F(ObjectStyles, SlotsStartEmptyForEveryObject) {
    Read(u"#fS52-C:1;s1:2;dx5#fT:1;s3");
    ASSERT_EQ(Read(u"#w1#w2"), 2u);
    for (const PortrayalStyle& style : std::span(styles).first(2)) {
        EXPECT_TRUE(style.Codes().empty());
        EXPECT_TRUE(style.Lengths().empty());
        EXPECT_EQ(style.fontName[0], u'\0');
    }
}

TEST(LineStroke, WidthsOffsetsAndColours) {
    PortrayalStyle plain;
    plain.w = 300;
    plain.y = 100;
    plain.colour = 0x123456;
    PortrayalStyle overridden = plain;
    overridden.overridden = true;
    const LineAttributes none;
    const LineAttributes own{0.5, 5.0, 0x00FF00};
    const LineAttributes negative{0.0, -1.0, -1};

    struct Case {
        const char* name;
        const PortrayalStyle& style;
        const LineAttributes& attributes;
        bool perspective;
        LineStroke stroke;
    };
    const Case cases[] = {
        {"the style's own", plain, none, false, {1.0, 3.0, true, 0x123456}},
        {"attributes only for overridden styles", plain, own, false, {1.5, 3.0, true, 0x123456}},
        {"the object's width and colour", overridden, own, false, {1.5, 5.0, true, 0x00FF00}},
        {"attributes below 0 are none", overridden, negative, false, {1.0, 3.0, true, 0x123456}},
        {"halved in perspective", overridden, none, true, {0.5, 1.5, true, 0x123456}},
    };
    for (const Case& c : cases) {
        const LineStroke stroke = ResolveLineStroke(c.style, c.attributes, 0.01, c.perspective);
        EXPECT_DOUBLE_EQ(stroke.offset, c.stroke.offset) << c.name;
        EXPECT_DOUBLE_EQ(stroke.width, c.stroke.width) << c.name;
        EXPECT_EQ(stroke.thick, c.stroke.thick) << c.name;
        EXPECT_EQ(stroke.colour, c.stroke.colour) << c.name;
    }
}

TEST(LineStroke, ThickFromTwoPixelsDecidedBeforeHalving) {
    struct Case {
        f64 width;
        bool perspective;
        bool thick;
    };
    for (const Case& c : {Case{200, false, true}, Case{199, false, false}, Case{0, false, false},
                          Case{200, true, true}, Case{600, true, true}, Case{199, true, false}}) {
        PortrayalStyle style;
        style.w = c.width;
        EXPECT_EQ(ResolveLineStroke(style, {}, 0.01, c.perspective).thick, c.thick)
            << c.width << (c.perspective ? " in perspective" : "");
    }
}

TEST(GlyphRow, AtMost32GlyphsOr31WithTheirLengths) {
    std::vector<u16> codes(40);
    for (std::size_t i = 0; i < codes.size(); ++i)
        codes[i] = static_cast<u16>(u'a' + i);
    const std::vector<f64> lengths{5, 6};
    struct Case {
        std::size_t codes;
        std::size_t lengths;
        std::size_t count;
    };
    for (const Case& c : {Case{40, 2, 31}, Case{40, 0, 32}, Case{3, 2, 3}, Case{0, 2, 0}}) {
        const GlyphRow row{std::span(codes).first(c.codes), std::span(lengths).first(c.lengths)};
        EXPECT_EQ(row.count, c.count) << c.codes << " codes, " << c.lengths << " lengths";
    }
    const GlyphRow row{std::span(codes).first(3), lengths};
    EXPECT_EQ(std::u16string_view(row.glyphs.data(), row.count), u"abc");
    // The glyph without a length of its own is measured.
    EXPECT_EQ(std::vector(row.advances.begin(), row.advances.begin() + 3),
              (std::vector<f64>{5, 6, 0}));
}

}  // namespace
}  // namespace mv
