#include <gtest/gtest.h>

#include "mapmaker/geo_types.h"
#include "mapmaker/simplify.h"
#include "mapmaker/tile_grid.h"

namespace mv::mapmaker {
namespace {

TEST(TileGrid, TilesCountFromTheSouthWestCorner) {
    const struct {
        Position at;
        f64 size;
        TileKey tile;
    } cases[] = {
        {{-90.0, -180.0}, 0.05, {0, 0}},  {{47.14, 9.52}, 0.05, {2742, 3790}},
        {{47.14, 9.52}, 1.0, {137, 189}}, {{-33.9, 18.4}, 0.5, {112, 396}},
        {{0.0, 0.0}, 0.25, {360, 720}},   {{-0.01, -0.01}, 0.25, {359, 719}},
    };
    for (const auto& [at, size, tile] : cases) {
        SCOPED_TRACE(std::to_string(at.lat) + " " + std::to_string(at.lon));
        EXPECT_EQ(TileOf(at, size), tile);
    }
}

using Pieces = std::vector<std::pair<TileKey, std::vector<Position>>>;

TEST(TileGrid, LinesAreCutWhereTheyChangeTiles) {
    const std::vector<Position> line = {{0.1, 0.1}, {0.2, 0.2}, {0.3, 0.9},
                                        {0.4, 1.4}, {0.5, 1.6}, {0.6, 0.6}};
    // The segment to (0.3, 0.9) has its middle in tile column 0; the one to (0.4, 1.4) in
    // column 1, as has the next; the last goes back to column 1 by its middle (1.1).
    const Pieces expected = {
        {{90, 180}, {{0.1, 0.1}, {0.2, 0.2}, {0.3, 0.9}}},
        {{90, 181}, {{0.3, 0.9}, {0.4, 1.4}, {0.5, 1.6}, {0.6, 0.6}}},
    };
    EXPECT_EQ(SplitAtTiles(line, 1.0), expected);

    // A line that comes back to a tile it left gets a second piece there.
    const std::vector<Position> back = {{0.5, 0.1}, {0.5, 0.3}, {0.5, 1.5},
                                        {0.5, 1.7}, {0.5, 0.3}, {0.5, 0.1}};
    EXPECT_EQ(SplitAtTiles(back, 1.0), (Pieces{
                                           {{90, 180}, {{0.5, 0.1}, {0.5, 0.3}, {0.5, 1.5}}},
                                           {{90, 181}, {{0.5, 1.5}, {0.5, 1.7}, {0.5, 0.3}}},
                                           {{90, 180}, {{0.5, 0.3}, {0.5, 0.1}}},
                                       }));
    EXPECT_TRUE(SplitAtTiles(std::vector<Position>{{1, 1}}, 1.0).empty());
    EXPECT_TRUE(SplitAtTiles(std::vector<Position>{}, 1.0).empty());
}

TEST(GeoBox, GrowsFromEmptyAndRoundsOutward) {
    GeoBox box;
    EXPECT_TRUE(box.Empty());
    box.Extend(Position{47.1234564, 9.5000001});
    EXPECT_FALSE(box.Empty());
    box.Extend(Position{47.0000009, 9.6999999});
    const GeoBox rounded = RoundedOutward(box);
    EXPECT_DOUBLE_EQ(rounded.north, 47.123457);
    EXPECT_DOUBLE_EQ(rounded.south, 47.000000);
    EXPECT_DOUBLE_EQ(rounded.west, 9.5);
    EXPECT_DOUBLE_EQ(rounded.east, 9.7);
    EXPECT_EQ(BoxOf(std::vector<Position>{{1, 2}, {-1, 3}}), (GeoBox{1, 2, -1, 3}));
    // Negative values round away from the box's inside too.
    const GeoBox west = RoundedOutward({-10.0000001, -20.0000001, -10.0000009, -19.9999999});
    EXPECT_DOUBLE_EQ(west.north, -10.0);
    EXPECT_DOUBLE_EQ(west.west, -20.000001);
    EXPECT_DOUBLE_EQ(west.south, -10.000001);
    EXPECT_DOUBLE_EQ(west.east, -19.999999);
}

TEST(GeoBox, RingAreasInSquareMetres) {
    // 0.01 by 0.01 degrees at the equator: 1112 m by 1112 m.
    const std::vector<Position> square = {{0, 0}, {0, 0.01}, {0.01, 0.01}, {0.01, 0}, {0, 0}};
    EXPECT_NEAR(RingAreaSquareMetres(square), 1.2364e6, 1e3);
    // At 60 degrees north the same ring in degrees covers half the ground.
    std::vector<Position> north = square;
    for (Position& at : north)
        at.lat += 60;
    EXPECT_NEAR(RingAreaSquareMetres(north), 1.2364e6 / 2, 1e3);
    // Orientation does not matter; a line encloses nothing.
    const std::vector<Position> reversed(square.rbegin(), square.rend());
    EXPECT_DOUBLE_EQ(RingAreaSquareMetres(reversed), RingAreaSquareMetres(square));
    EXPECT_EQ(RingAreaSquareMetres(std::vector<Position>{{0, 0}, {1, 1}}), 0.0);
}

TEST(Simplify, KeepsCornersAndEndsAndDropsWhatLiesNearTheLine) {
    using Points = std::vector<IntPoint>;
    const struct {
        std::string name;
        Points points;
        f64 tolerance;
        Points expected;
    } cases[] = {
        {"straight", {{0, 0}, {10, 1}, {20, -1}, {30, 0}}, 2.0, {{0, 0}, {30, 0}}},
        {"corner", {{0, 0}, {10, 0}, {10, 10}}, 2.0, {{0, 0}, {10, 0}, {10, 10}}},
        {"within tolerance", {{0, 0}, {10, 2}, {20, 0}}, 2.0, {{0, 0}, {20, 0}}},
        {"beyond tolerance", {{0, 0}, {10, 3}, {20, 0}}, 2.0, {{0, 0}, {10, 3}, {20, 0}}},
        {"zero tolerance", {{0, 0}, {10, 0}, {20, 0}}, 0.0, {{0, 0}, {10, 0}, {20, 0}}},
        {"two points", {{0, 0}, {1, 1}}, 5.0, {{0, 0}, {1, 1}}},
        {"ring",
         {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}},
         10.0,
         {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}},
        {"ring collapses", {{0, 0}, {3, 0}, {3, 3}, {0, 3}, {0, 0}}, 10.0, {{0, 0}, {0, 0}}},
        {"beyond the end", {{0, 0}, {30, 0}, {10, 0}}, 2.0, {{0, 0}, {30, 0}, {10, 0}}},
    };
    for (const auto& [name, points, tolerance, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(SimplifyLine(points, tolerance), expected);
    }
}

}  // namespace
}  // namespace mv::mapmaker
