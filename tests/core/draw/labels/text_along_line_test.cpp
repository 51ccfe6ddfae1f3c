#include "core/draw/labels/text_along_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace mv {
namespace {

struct Placed {
    std::size_t glyph;
    IntPoint at;
    friend bool operator==(const Placed&, const Placed&) = default;
};

std::ostream& operator<<(std::ostream& out, const Placed& p) {
    return out << p.glyph << "@(" << p.at.x << "," << p.at.y << ")";
}

// The glyphs a text of `advances` puts on the line, with the directions set on the way.
std::vector<Placed> Walk(std::vector<IntPoint> line, std::vector<f64> advances, f64 start,
                         bool turned, bool repeat, std::vector<IntPoint>* directions = nullptr) {
    std::vector<Placed> placed;
    const auto from = FindTextStart(line, start);
    if (!from) return placed;
    WalkGlyphs(line, *from, advances, turned, repeat, [&](const GlyphStep& step) {
        placed.push_back({step.glyph, step.at});
        if (directions != nullptr && step.direction) directions->push_back(*step.direction);
    });
    return placed;
}

TEST(TextAlongLine, GlyphsFollowTheLine) {
    struct Case {
        const char* name;
        std::vector<IntPoint> line;
        std::vector<f64> advances;
        f64 start;
        bool repeat;
        std::vector<Placed> placed;
    };
    const std::vector<IntPoint> corner{{0, 0}, {100, 0}, {100, 100}};
    const Case cases[] = {
        {"start on the first segment",
         corner,
         {10, 10, 10},
         30,
         false,
         {{0, {30, 0}}, {1, {40, 0}}, {2, {50, 0}}}},
        {"start on the second segment",
         corner,
         {10, 10, 10},
         150,
         false,
         {{0, {100, 50}}, {1, {100, 60}}, {2, {100, 70}}}},
        {"start on the corner", corner, {10, 10}, 100, false, {{0, {100, 0}}, {1, {100, 10}}}},
        {"start beyond the end", corner, {10}, 201, false, {}},
        {"a single point", {{5, 5}}, {10}, 0, false, {}},
        {"the rest carries over a corner",
         {{0, 0}, {15, 0}, {15, 100}},
         {10, 10, 10, 10},
         0,
         false,
         {{0, {0, 0}}, {1, {10, 0}}, {2, {15, 5}}, {3, {15, 15}}}},
        {"repeated to the end, the end included",
         {{0, 0}, {50, 0}, {50, 50}},
         {20},
         0,
         true,
         {{0, {0, 0}}, {0, {20, 0}}, {0, {40, 0}}, {0, {50, 10}}, {0, {50, 30}}, {0, {50, 50}}}},
        {"a sequence starts again after its last glyph",
         {{0, 0}, {35, 0}},
         {10, 5},
         0,
         true,
         {{0, {0, 0}}, {1, {10, 0}}, {0, {15, 0}}, {1, {25, 0}}, {0, {30, 0}}}},
        // A glyph that cannot be measured ends the walk instead of standing still for ever.
        {"an advance of 0 ends the walk", {{0, 0}, {100, 0}}, {10, 0}, 0, true, {{0, {0, 0}}}},
        {"a negative advance ends the walk", {{0, 0}, {100, 0}}, {-3}, 0, true, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Walk(c.line, c.advances, c.start, false, c.repeat), c.placed) << c.name;
}

TEST(TextAlongLine, TurnedTextsRunFromTheirLastGlyph) {
    EXPECT_EQ(Walk({{100, 0}, {0, 0}}, {10, 20, 30}, 0, true, false),
              (std::vector<Placed>{{2, {100, 0}}, {1, {70, 0}}, {0, {50, 0}}}));
}

TEST(TextAlongLine, GlyphsTurnToTheirSegment) {
    std::vector<IntPoint> directions;
    Walk({{0, 0}, {30, 40}}, {100}, 0, false, false, &directions);
    EXPECT_EQ(directions, (std::vector<IntPoint>{{153, 204}}));
    directions.clear();
    Walk({{0, 0}, {15, 0}, {15, 100}}, {10, 10, 10, 10}, 0, false, false, &directions);
    EXPECT_EQ(directions, (std::vector<IntPoint>{{256, 0}, {256, 0}, {0, 256}, {0, 256}}));
}

TEST(TextAlongLine, TurnedOverWhenPointingMoreThanAQuarterAway) {
    struct Case {
        IntPoint towards;
        i32 reference;
        bool turned;
    };
    for (const Case& c : {Case{{-10, 0}, 0, true}, Case{{10, 0}, 0, false}, Case{{0, 10}, 0, false},
                          Case{{0, -10}, 0, false}, Case{{-10, 1}, 0, true},
                          Case{{10, 0}, 180, true}, Case{{-10, 0}, 180, false}}) {
        EXPECT_EQ(IsTurnedOver({0, 0}, c.towards, c.reference), c.turned)
            << c.towards.x << "," << c.towards.y << " against " << c.reference;
    }
}

TEST(TextAlongLine, StartsOnlyOnTheLine) {
    EXPECT_FALSE(FindTextStart({}, 0));
    const std::vector<IntPoint> point{{5, 5}};
    EXPECT_FALSE(FindTextStart(point, 0));
    const std::vector<IntPoint> line{{0, 0}, {10, 0}};
    EXPECT_FALSE(FindTextStart(line, std::numeric_limits<f64>::quiet_NaN()));
    EXPECT_FALSE(FindTextStart(line, 10.5));
    const auto end = FindTextStart(line, 10);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->point, (DoublePoint{10, 0}));
    EXPECT_EQ(end->segment, 1u);
}

}  // namespace
}  // namespace mv
