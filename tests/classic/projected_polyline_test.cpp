#include "classic/window/projected_polyline.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "classic/pixel_pieces.h"

namespace mv::classic {
namespace {

constexpr ViewRect kWindow{0, 0, 240, 320};
// Far enough out on the bottom row that the widened view takes it beyond the i32 range.
constexpr IntPoint kClamped{2000000000, 320};

PixelPieces ProjectAndClip(ProjectedPolylineClipper& clipper, const PixelPolyline& piece) {
    PieceCollector collected;
    clipper.ProjectAndClipPiece(piece, PortraitPerspective(), kWindow, collected);
    return collected.pieces;
}

// What the window shows of the projections of `points`: the reference the clippers of the
// projected view must agree with.
PixelPieces ClippedProjections(PixelPolyline points) {
    PerspectiveProjectPoints(PortraitPerspective(), points);
    PieceCollector collected;
    PolylineClipper().Clip(points, kWindow, collected);
    return collected.pieces;
}

TEST(ClassicProjectedPolyline, ProjectsAPieceAndCutsItToTheWindow) {
    struct Case {
        const char* what;
        PixelPolyline piece;
        PixelPieces pieces;
    };
    const Case cases[] = {
        {"the middle column", {{120, 0}, {120, 320}}, {{{120, 0}, {120, 320}}}},
        {"the bottom row, widened beyond the window",
         {{0, 320}, {240, 320}},
         {{{0, 320}, {240, 320}}}},
        {"nothing projects", {kClamped, kClamped}, {}},
        {"no points", {}, {}},
    };
    ProjectedPolylineClipper clipper;
    for (const Case& c : cases)
        EXPECT_EQ(ProjectAndClip(clipper, c.piece), c.pieces) << c.what;
}

TEST(ClassicProjectedPolyline, LeavesOutThePointsThatDoNotProject) {
    ProjectedPolylineClipper clipper;
    EXPECT_EQ(ProjectAndClip(clipper, {kClamped, {120, 0}, kClamped, {120, 320}, kClamped}),
              ClippedProjections({{120, 0}, {120, 320}}));
}

TEST(ClassicProjectedPolyline, ALongPieceHasBuffersForAllItsPoints) {
    // Every point projects and the line leaves and re-enters the window at almost every
    // segment: the projected points, the second clipping's pieces and the piece itself all
    // need room for the whole piece.
    std::mt19937 random(5);
    std::uniform_int_distribution<i32> column(-400, 640);
    std::uniform_int_distribution<i32> row(0, 320);
    ProjectedPolylineClipper clipper;
    for (const std::size_t count : {2000u, 10u, 5000u}) {
        PixelPolyline piece(count);
        for (IntPoint& p : piece)
            p = {column(random), row(random)};
        EXPECT_EQ(ProjectAndClip(clipper, piece), ClippedProjections(piece)) << count;
    }
}

TEST(ClassicProjectedPolyline, DrawsEveryProjectionAndLeavesTheCallersPoints) {
    const PixelPolyline points = {{120, 0}, kClamped, {120, 320}};
    PixelPolyline clampedImage = {kClamped};
    PerspectiveProjectPoints(PortraitPerspective(), clampedImage);
    ProjectedPolylineClipper clipper;
    PieceCollector collected;
    clipper.DrawProjectedPolyline(points, PortraitPerspective(), kWindow, collected);
    // The clamped point stays in the line, far to the right: the line leaves the window there.
    EXPECT_EQ(collected.pieces, ClippedProjections(points));
    ASSERT_EQ(collected.pieces.size(), 2u);
    EXPECT_EQ(collected.pieces[0].back().x, kWindow.right);
    EXPECT_EQ(points, (PixelPolyline{{120, 0}, kClamped, {120, 320}}));
}

}  // namespace
}  // namespace mv::classic
