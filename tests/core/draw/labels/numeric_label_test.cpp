#include "core/window/portrayal/numeric_label.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

// A piece as the test reads it: text, offset, size, alignment, flags.
std::string Describe(const LabelPiece& p) {
    return std::string(p.text.begin(), p.text.end()) + "@" + std::to_string(p.offset.x) + "," +
           std::to_string(p.offset.y) + " s" + std::to_string(p.size) + " a" +
           std::to_string(p.alignment) + " f" + std::to_string(p.flags);
}

std::vector<std::string> Pieces(i32 value, u32 flags) {
    // A main text 20 pixels wide and 10 high, 14 pixels the size.
    std::vector<std::string> out;
    for (const LabelPiece& p : NumericLabelPieces({value, flags, 14.0, 0.75, {}}, 20, 10)) {
        out.push_back(Describe(p));
    }
    return out;
}

TEST(NumericLabel, Pieces) {
    struct Case {
        i32 value;
        u32 flags;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {5, 0, {"0@0.000000,-4.000000 s14.000000 a6 f0", "0@10.000000,0.000000 s11.000000 a0 f0"}},
        {50, 0, {"0@0.000000,-4.000000 s14.000000 a6 f0", "5@10.000000,0.000000 s11.000000 a0 f0"}},
        {1200, 0, {"12@0.000000,-4.000000 s14.000000 a6 f0"}},
        {-1234,
         0,
         {"12@0.000000,-4.000000 s14.000000 a6 f8", "3@10.000000,0.000000 s11.000000 a0 f0"}},
        {1200,
         0x40,
         {"12@0.000000,-4.000000 s14.000000 a6 f64", "(@-10.000000,-4.000000 s14.000000 a2 f64",
          ")@10.000000,-4.000000 s14.000000 a0 f64"}},
        {1234,
         0x40,
         {"12@0.000000,-4.000000 s14.000000 a6 f64", "(@-10.000000,-4.000000 s14.000000 a2 f64",
          ")@13.000000,-4.000000 s14.000000 a0 f64", "3@10.000000,0.000000 s11.000000 a0 f64"}},
        {1234,
         0x80,
         {"12@0.000000,-5.000000 s14.000000 a6 f128", "3@10.000000,-1.000000 s11.000000 a0 f128"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pieces(c.value, c.flags), c.pieces) << c.value;
}

TEST(NumericLabel, AnglesAndTurnedOffsets) {
    EXPECT_EQ(NormaliseLabelAngle(-10), 3590);
    EXPECT_EQ(NormaliseLabelAngle(7205), 5);
    const DoublePoint turned = TurnLabelOffset({4.0, 2.0}, 1795);  // (1795 + 5) / 10 = 180
    EXPECT_NEAR(turned.x, -4.0, 1e-6);
    EXPECT_NEAR(turned.y, -2.0, 1e-6);
    EXPECT_EQ(TurnLabelOffset({4.0, 2.0}, 0), (DoublePoint{4.0, 2.0}));
}

}  // namespace
}  // namespace mv
