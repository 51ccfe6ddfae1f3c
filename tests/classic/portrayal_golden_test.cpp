// A cell of every class and style through the older edition's portrayal, compared pixel for
// pixel with the checked-in pictures: in plan, in perspective, at night and in coarse drawing.
#include <gtest/gtest.h>

#include "classic_portrayal_fixture.h"
#include "support/classic_showcase_cell.h"
#include "support/golden_image.h"

namespace mv {
namespace {

class ClassicPortrayalGolden : public test::ClassicPortrayalFixture {
protected:
    ClassicPortrayalGolden() {
        test::PixelCell cell = NewCell();
        test::AddClassicShowcase(cell);
        Attach(cell);
    }

    ::testing::AssertionResult Frame(const std::string& golden) {
        Draw();
        return test::MatchesGolden(screen->Pixels(), MARAVEL_GOLDEN_DIR, golden);
    }
};

TEST_F(ClassicPortrayalGolden, Plan) {
    EXPECT_TRUE(Frame("classic_portrayal_plan"));
}

TEST_F(ClassicPortrayalGolden, Night) {
    context.SetNightPalette(true);
    EXPECT_TRUE(Frame("classic_portrayal_night"));
}

TEST_F(ClassicPortrayalGolden, Coarse) {
    context.fullDetail = false;
    EXPECT_TRUE(Frame("classic_portrayal_coarse"));
}

TEST_F(ClassicPortrayalGolden, Perspective) {
    context.SetPerspective(1.0f);
    EXPECT_TRUE(Frame("classic_portrayal_tilted"));
}

}  // namespace
}  // namespace mv
