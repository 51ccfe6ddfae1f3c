#include "platform/draw/gdi_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/draw/gdi_span_mask.h"
#include "support/bitmap_surface.h"
#include "support/test_colours.h"

namespace mv {
namespace {

using platform::BitmapChannels;
using platform::Brush;
using platform::ColourRef;
using platform::CreatePen;
using platform::CreateSolidBrush;
using platform::NullBrush;
using platform::Pen;
using platform::PenStyle;
using platform::Point;
using platform::RasterOp;
using platform::Rect;
using platform::RgbColour;
using test::BitmapSurface;

using Picture = std::vector<std::string>;

using test::kBlack;
using test::kBlue;
using test::kRed;
using test::kWhite;
constexpr i32 kMin = std::numeric_limits<i32>::min();
constexpr i32 kMax = std::numeric_limits<i32>::max();

Pen BlackPen(i32 width) {
    return CreatePen(PenStyle::kSolid, width, kBlack);
}

Picture Transposed(const Picture& picture) {
    Picture result(picture.front().size(), std::string(picture.size(), '.'));
    for (std::size_t y = 0; y < picture.size(); ++y) {
        for (std::size_t x = 0; x < picture[y].size(); ++x)
            result[x][y] = picture[y][x];
    }
    return result;
}

Picture Mirrored(Picture picture) {
    for (std::string& row : picture)
        std::reverse(row.begin(), row.end());
    return picture;
}

TEST(GdiLines, PolylinesCoverThePixelsOfTheirPen) {
    const struct {
        const char* name;
        std::vector<Point> points;
        i32 width;
        Picture expected;
    } cases[] = {
        {"horizontal, last pixel left out",
         {{1, 1}, {5, 1}},
         1,
         {"........", ".####...", "........", "........", "........", "........"}},
        {"drawn backwards",
         {{5, 1}, {1, 1}},
         1,
         {"........", "..####..", "........", "........", "........", "........"}},
        {"vertical",
         {{2, 0}, {2, 4}},
         0,
         {"..#.....", "..#.....", "..#.....", "..#.....", "........", "........"}},
        {"diagonal",
         {{0, 0}, {4, 4}},
         1,
         {"#.......", ".#......", "..#.....", "...#....", "........", "........"}},
        {"shallow slope rounded to the nearest pixel",
         {{0, 0}, {6, 2}},
         1,
         {"##......", "..###...", ".....#..", "........", "........", "........"}},
        {"joined segments",
         {{0, 5}, {3, 2}, {6, 5}},
         1,
         {
             "........",
             "........",
             "...#....",
             "..#.#...",
             ".#...#..",
             "#.......",
         }},
        {"a single point draws nothing",
         {{3, 3}, {3, 3}},
         1,
         {"........", "........", "........", "........", "........", "........"}},
        {"three pixels wide with round ends",
         {{1, 2}, {5, 2}},
         3,
         {"........", "#######.", "#######.", "#######.", "........", "........"}},
        {"two pixels wide",
         {{3, 0}, {3, 6}},
         2,
         {"..##....", "..##....", "..##....", "..##....", "..##....", "..##...."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BitmapSurface surface(8, 6);
        surface.dc()->SelectPen(BlackPen(c.width));
        EXPECT_TRUE(platform::Polyline(surface.dc(), c.points));
        EXPECT_EQ(surface.Picture(kBlack), c.expected);
    }
}

TEST(GdiLines, LineToDrawsFromTheCurrentPositionAndMovesIt) {
    BitmapSurface surface(6, 4);
    EXPECT_EQ(platform::MoveTo(surface.dc(), 0, 1).x, 0);
    EXPECT_TRUE(platform::LineTo(surface.dc(), 3, 1));
    EXPECT_TRUE(platform::LineTo(surface.dc(), 3, 3));
    const Point position = surface.dc()->CurrentPosition();
    EXPECT_EQ(position.x, 3);
    EXPECT_EQ(position.y, 3);
    EXPECT_EQ(surface.Picture(kBlack), (Picture{"......", "####..", "...#..", "......"}));
    const Point before = platform::MoveTo(surface.dc(), 5, 0);
    EXPECT_EQ(before.x, 3);
    EXPECT_EQ(before.y, 3);
}

TEST(GdiLines, NullPenDrawsNothing) {
    BitmapSurface surface(6, 4);
    surface.dc()->SelectPen(CreatePen(PenStyle::kNull, 3, kBlack));
    const Point line[] = {{0, 0}, {5, 3}};
    EXPECT_TRUE(platform::Polyline(surface.dc(), line));
    EXPECT_EQ(surface.Picture(kWhite), Picture(4, "######"));
}

TEST(GdiFigures, PolygonsFillByTheEvenOddRuleAndTakeTheirPen) {
    const struct {
        const char* name;
        std::vector<Point> points;
        Pen pen;
        Picture brush;  // pixels in the brush's colour
        Picture pen_;   // pixels in the pen's colour
    } cases[] = {
        {"triangle: pixels whose centres lie inside",
         {{0, 0}, {4, 0}, {0, 4}},
         CreatePen(PenStyle::kNull, 1, kRed),
         {"###...", "##....", "#.....", "......", "......"},
         Picture(5, "......")},
        {"a square traced inside another leaves a hole",
         {{0, 0}, {6, 0}, {6, 5}, {0, 5}, {0, 0}, {2, 1}, {2, 4}, {4, 4}, {4, 1}, {2, 1}},
         CreatePen(PenStyle::kNull, 1, kRed),
         {"######", "##..##", "##..##", "##..##", "######"},
         Picture(5, "......")},
        {"outlined: the pen covers the edges, the brush what lies within",
         {{1, 0}, {4, 0}, {4, 3}, {1, 3}},
         CreatePen(PenStyle::kSolid, 1, kRed),
         {"......", "..##..", "..##..", "......", "......"},
         {".####.", ".#..#.", ".#..#.", ".####.", "......"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BitmapSurface surface(6, 5);
        surface.dc()->SelectPen(c.pen);
        surface.dc()->SelectBrush(CreateSolidBrush(kBlue));
        EXPECT_TRUE(platform::Polygon(surface.dc(), c.points));
        EXPECT_EQ(surface.Picture(kBlue), c.brush);
        EXPECT_EQ(surface.Picture(kRed), c.pen_);
    }
}

TEST(GdiFigures, BoxesFillUpToButNotIncludingTheirRightAndBottom) {
    BitmapSurface surface(7, 6);
    surface.dc()->SelectBrush(CreateSolidBrush(kBlue));
    surface.dc()->SelectPen(CreatePen(PenStyle::kSolid, 1, kRed));
    EXPECT_TRUE(platform::Rectangle(surface.dc(), 1, 1, 6, 5));
    EXPECT_EQ(surface.Picture(kRed),
              (Picture{".......", ".#####.", ".#...#.", ".#...#.", ".#####.", "......."}));
    EXPECT_EQ(surface.Picture(kBlue),
              (Picture{".......", ".......", "..###..", "..###..", ".......", "......."}));

    // Corners given the other way round make the same box; a null brush leaves the inside.
    surface.Fill(kWhite);
    surface.dc()->SelectBrush(NullBrush());
    EXPECT_TRUE(platform::Rectangle(surface.dc(), 6, 5, 1, 1));
    EXPECT_EQ(surface.Picture(kRed),
              (Picture{".......", ".#####.", ".#...#.", ".#...#.", ".#####.", "......."}));
    EXPECT_EQ(surface.Picture(kWhite)[2], "#.###.#");

    // A wide pen stays inside the box.
    surface.Fill(kWhite);
    surface.dc()->SelectPen(CreatePen(PenStyle::kSolid, 2, kRed));
    EXPECT_TRUE(platform::Rectangle(surface.dc(), 0, 0, 7, 6));
    EXPECT_EQ(surface.Picture(kRed),
              (Picture{"#######", "#######", "##...##", "##...##", "#######", "#######"}));
}

TEST(GdiFigures, EllipsesAreSymmetricAndStayInTheirBox) {
    for (const i32 size : {5, 6, 9, 16}) {
        SCOPED_TRACE(size);
        BitmapSurface surface(size + 2, size + 2);
        surface.dc()->SelectBrush(CreateSolidBrush(kBlue));
        surface.dc()->SelectPen(CreatePen(PenStyle::kSolid, 1, kRed));
        EXPECT_TRUE(platform::Ellipse(surface.dc(), 1, 1, size + 1, size + 1));
        const Picture outline = surface.Picture(kRed);
        const Picture inside = surface.Picture(kBlue);
        EXPECT_EQ(outline, Mirrored(outline));
        EXPECT_EQ(outline, Transposed(outline));
        EXPECT_EQ(inside, Transposed(inside));
        // The middle row reaches both sides of the box and no further; the corners stay empty.
        const std::string middle = outline[(size + 2) / 2];
        EXPECT_EQ(middle.front(), '.');
        EXPECT_EQ(middle[1], '#');
        EXPECT_EQ(middle[size], '#');
        EXPECT_EQ(middle.back(), '.');
        EXPECT_EQ(surface.At(1, 1), kWhite);
        EXPECT_EQ(surface.At(size, size), kWhite);
        // Every pixel of the inside has outline or inside on all four sides.
        for (i32 y = 0; y < size + 2; ++y) {
            for (i32 x = 0; x < size + 2; ++x) {
                if (inside[y][x] != '#') continue;
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    EXPECT_NE(surface.At(x + dx, y + dy), kWhite) << x << "," << y;
                }
            }
        }
    }
}

TEST(GdiFigures, SmallEllipseAndRoundedRectangle) {
    BitmapSurface surface(8, 6);
    surface.dc()->SelectPen(CreatePen(PenStyle::kNull, 1, kRed));
    surface.dc()->SelectBrush(CreateSolidBrush(kBlue));
    EXPECT_TRUE(platform::Ellipse(surface.dc(), 0, 0, 6, 6));
    EXPECT_EQ(surface.Picture(kBlue),
              (Picture{".####...", "######..", "######..", "######..", "######..", ".####..."}));
    surface.Fill(kWhite);
    EXPECT_TRUE(platform::RoundRect(surface.dc(), 0, 0, 8, 6, 4, 4));
    EXPECT_EQ(surface.Picture(kBlue),
              (Picture{".######.", "########", "########", "########", "########", ".######."}));
}

TEST(GdiFigures, FillRectCopiesWhateverTheRasterOperation) {
    BitmapSurface surface(5, 4);
    surface.dc()->SetRasterOperation(RasterOp::kNot);
    EXPECT_TRUE(platform::FillRect(surface.dc(), Rect{1, 1, 4, 3}, kRed));
    EXPECT_EQ(surface.Picture(kRed), (Picture{".....", ".###.", ".###.", "....."}));
    EXPECT_TRUE(platform::FillRect(surface.dc(), Rect{0, 0, 5, 4}, NullBrush()));
    EXPECT_TRUE(platform::FillRect(surface.dc(), Rect{4, 4, 0, 0}, kBlue));  // empty
    EXPECT_EQ(surface.Picture(kRed), (Picture{".....", ".###.", ".###.", "....."}));
    EXPECT_EQ(surface.Picture(kWhite), (Picture{"#####", "#...#", "#...#", "#####"}));
    EXPECT_TRUE(
        platform::FillRect(surface.dc(), Rect{kMin, kMin, kMax, kMax}, CreateSolidBrush(kBlue)));
    EXPECT_EQ(surface.Picture(kBlue), Picture(4, "#####"));
}

TEST(GdiPixels, SetPixelAndGetPixel) {
    BitmapSurface surface(3, 2);
    surface.dc()->SetRasterOperation(RasterOp::kXorPen);  // not used by SetPixel
    for (const ColourRef colour : {kRed, kBlue, kBlack, kWhite, RgbColour(0, 255, 0)}) {
        EXPECT_TRUE(platform::SetPixel(surface.dc(), 2, 1, colour));
        EXPECT_EQ(platform::GetPixel(surface.dc(), 2, 1), colour);
    }
    // 5-6-5 keeps the top bits of each channel.
    EXPECT_TRUE(platform::SetPixel(surface.dc(), 0, 0, RgbColour(0x12, 0x34, 0x56)));
    EXPECT_EQ(platform::GetPixel(surface.dc(), 0, 0), RgbColour(0x10, 0x34, 0x52));
    for (const Point outside :
         {Point{-1, 0}, Point{0, -1}, Point{3, 0}, Point{0, 2}, Point{kMin, kMax}}) {
        EXPECT_TRUE(platform::SetPixel(surface.dc(), outside.x, outside.y, kRed));
        EXPECT_EQ(platform::GetPixel(surface.dc(), outside.x, outside.y), platform::kInvalidColour);
    }
    EXPECT_EQ(surface.Picture(kRed), (Picture{"...", "..."}));
}

TEST(GdiRasterOps, EachOperationCombinesPenAndScreenBitByBit) {
    const u16 pen = 0b1100'1100'1100'1100;
    const u16 screen = 0b1010'1010'1010'1010;
    const struct {
        RasterOp op;
        u16 expected;
    } cases[] = {
        {RasterOp::kBlack, 0},
        {RasterOp::kNotMergePen, static_cast<u16>(~(pen | screen))},
        {RasterOp::kMaskNotPen, static_cast<u16>(~pen & screen)},
        {RasterOp::kNotCopyPen, static_cast<u16>(~pen)},
        {RasterOp::kMaskPenNot, static_cast<u16>(pen & ~screen)},
        {RasterOp::kNot, static_cast<u16>(~screen)},
        {RasterOp::kXorPen, static_cast<u16>(pen ^ screen)},
        {RasterOp::kNotMaskPen, static_cast<u16>(~(pen & screen))},
        {RasterOp::kMaskPen, static_cast<u16>(pen & screen)},
        {RasterOp::kNotXorPen, static_cast<u16>(~(pen ^ screen))},
        {RasterOp::kNop, screen},
        {RasterOp::kMergeNotPen, static_cast<u16>(~pen | screen)},
        {RasterOp::kCopyPen, pen},
        {RasterOp::kMergePenNot, static_cast<u16>(pen | ~screen)},
        {RasterOp::kMergePen, static_cast<u16>(pen | screen)},
        {RasterOp::kWhite, 0xFFFF},
        {static_cast<RasterOp>(0), pen},  // outside the device's operations: copies
        {static_cast<RasterOp>(17), pen},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::ApplyRasterOp(c.op, pen, screen), c.expected) << static_cast<int>(c.op);
    }
}

void DrawCrossHair(platform::HDC dc) {
    const Pen pen = dc->SelectPen(BlackPen(2));
    const Brush brush = dc->SelectBrush(NullBrush());
    const RasterOp op = dc->SetRasterOperation(RasterOp::kNot);
    platform::MoveTo(dc, 20, 0);
    platform::LineTo(dc, 20, 32);
    platform::MoveTo(dc, 0, 15);
    platform::LineTo(dc, 42, 15);
    platform::Ellipse(dc, 9, 4, 32, 27);
    dc->SelectPen(pen);
    dc->SelectBrush(brush);
    dc->SetRasterOperation(op);
}

// The window context's cross-hair: two lines and a circle of a 2-pixel pen, inverting.
TEST(GdiRasterOps, CrossHairDrawnTwiceLeavesNoTrace) {
    BitmapSurface surface(42, 32);
    surface.FillWithPattern();
    const std::vector<u16> before = surface.pixels();
    DrawCrossHair(surface.dc());
    std::size_t inverted = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (surface.pixels()[i] == before[i]) continue;
        EXPECT_EQ(surface.pixels()[i], static_cast<u16>(~before[i]));
        ++inverted;
    }
    EXPECT_GT(inverted, 2u * (42 + 32));
    EXPECT_EQ(surface.pixels()[15 * 42 + 5], static_cast<u16>(~before[15 * 42 + 5]));
    DrawCrossHair(surface.dc());
    EXPECT_EQ(surface.pixels(), before);
}

// A figure drawn inverted changes every pixel that the same figure drawn in black covers and no
// other, each once however its pieces overlap; drawn a second time it leaves the bitmap exactly
// as it was.
TEST(GdiRasterOps, InvertedFiguresCoverWhatCopiedOnesDoAndVanishWhenDrawnAgain) {
    const struct {
        const char* name;
        Pen pen;
        Brush brush;
        void (*draw)(platform::HDC);
    } cases[] = {
        {"rubber band", BlackPen(1), NullBrush(),
         [](platform::HDC dc) {
             const Point band[] = {{3, 4}, {30, 4}, {30, 25}, {3, 25}, {3, 4}};
             platform::Polyline(dc, band);
         }},
        {"wide polyline turning sharply", BlackPen(5), NullBrush(),
         [](platform::HDC dc) {
             const Point zigzag[] = {{2, 2}, {35, 10}, {3, 20}, {38, 28}};
             platform::Polyline(dc, zigzag);
         }},
        {"filled star with a wide outline", BlackPen(3), CreateSolidBrush(kBlack),
         [](platform::HDC dc) {
             const Point star[] = {{20, 1}, {28, 30}, {4, 11}, {36, 11}, {12, 30}};
             platform::Polygon(dc, star);
         }},
        {"filled ellipse", BlackPen(2), CreateSolidBrush(kBlack),
         [](platform::HDC dc) { platform::Ellipse(dc, 2, 2, 20, 30); }},
        {"filled rounded rectangle", BlackPen(1), CreateSolidBrush(kBlack),
         [](platform::HDC dc) { platform::RoundRect(dc, 22, 3, 39, 29, 8, 6); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BitmapSurface copied(42, 32);
        copied.dc()->SelectPen(c.pen);
        copied.dc()->SelectBrush(c.brush);
        c.draw(copied.dc());

        BitmapSurface inverted(42, 32);
        inverted.FillWithPattern();
        const std::vector<u16> before = inverted.pixels();
        inverted.dc()->SelectPen(c.pen);
        inverted.dc()->SelectBrush(c.brush);
        inverted.dc()->SetRasterOperation(RasterOp::kNot);
        c.draw(inverted.dc());
        std::size_t covered = 0;
        for (std::size_t i = 0; i < before.size(); ++i) {
            const bool black = copied.pixels()[i] == 0;
            EXPECT_EQ(inverted.pixels()[i], black ? static_cast<u16>(~before[i]) : before[i])
                << "pixel " << i % 42 << "," << i / 42;
            covered += black ? 1 : 0;
        }
        EXPECT_GT(covered, 40u);
        c.draw(inverted.dc());
        EXPECT_EQ(inverted.pixels(), before);
    }
}

TEST(GdiRasterOps, ExclusiveOrWithThePenColourTwiceRestores) {
    BitmapSurface surface(12, 10);
    surface.FillWithPattern();
    const std::vector<u16> before = surface.pixels();
    surface.dc()->SelectPen(CreatePen(PenStyle::kSolid, 3, RgbColour(0x88, 0x44, 0x18)));
    surface.dc()->SelectBrush(CreateSolidBrush(RgbColour(0x30, 0xC0, 0x60)));
    surface.dc()->SetRasterOperation(RasterOp::kXorPen);
    const u16 brush = BitmapChannels(surface.bitmap()).ToPixel(RgbColour(0x30, 0xC0, 0x60));
    EXPECT_TRUE(platform::Ellipse(surface.dc(), 0, 0, 12, 10));
    EXPECT_EQ(surface.pixels()[5 * 12 + 6], before[5 * 12 + 6] ^ brush);
    EXPECT_TRUE(platform::Ellipse(surface.dc(), 0, 0, 12, 10));
    EXPECT_EQ(surface.pixels(), before);
}

TEST(GdiClipping, FiguresAreCutAtTheBitmapEdges) {
    const struct {
        const char* name;
        void (*draw)(platform::HDC);
        Picture expected;
    } cases[] = {
        {"box over the top left corner",
         [](platform::HDC dc) { platform::Rectangle(dc, -2, -2, 3, 3); },
         {"..#...", "..#...", "###...", "......"}},
        {"line through the bitmap from far away",
         [](platform::HDC dc) {
             const Point line[] = {{kMin, 2}, {kMax, 2}};
             platform::Polyline(dc, line);
         },
         {"......", "......", "######", "......"}},
        {"diagonal from corner to corner of the coordinate space",
         [](platform::HDC dc) {
             const Point line[] = {{kMin, kMin}, {kMax, kMax}};
             platform::Polyline(dc, line);
         },
         {"#.....", ".#....", "..#...", "...#.."}},
        {"steep line from far above ending inside",
         [](platform::HDC dc) {
             const Point line[] = {{3, kMin}, {3, 2}};
             platform::Polyline(dc, line);
         },
         {"...#..", "...#..", "......", "......"}},
        {"lines wholly outside",
         [](platform::HDC dc) {
             const Point line[] = {{kMin, -1}, {kMax, -1}, {kMax, kMax}, {6, kMax}, {6, 0}};
             platform::Polyline(dc, line);
         },
         {"......", "......", "......", "......"}},
        {"a huge pen covers everything",
         [](platform::HDC dc) {
             dc->SelectPen(BlackPen(kMax));
             const Point line[] = {{kMin, kMin}, {kMax, kMax}};
             platform::Polyline(dc, line);
         },
         Picture(4, "######")},
        {"polygon around the bitmap",
         [](platform::HDC dc) {
             const Point corners[] = {{kMin, kMin}, {kMax, kMin}, {kMax, kMax}, {kMin, kMax}};
             platform::Polygon(dc, corners);
         },
         Picture(4, "......")},  // filled white by the brush, outline far away
        {"ellipse larger than the coordinate space",
         [](platform::HDC dc) {
             dc->SelectBrush(CreateSolidBrush(kBlack));
             platform::Ellipse(dc, kMin, kMin, kMax, kMax);
             platform::RoundRect(dc, kMin, kMin, kMax, kMax, kMax, kMax);
         },
         Picture(4, "######")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BitmapSurface surface(6, 4);
        c.draw(surface.dc());
        EXPECT_EQ(surface.Picture(kBlack), c.expected);
    }
}

TEST(GdiContext, NothingIsDrawnWithoutABitmap) {
    platform::DeviceContext bare;
    for (platform::HDC dc : {static_cast<platform::HDC>(nullptr), &bare}) {
        const Point points[] = {{0, 0}, {4, 4}, {0, 4}};
        EXPECT_FALSE(platform::SetPixel(dc, 0, 0, kRed));
        EXPECT_EQ(platform::GetPixel(dc, 0, 0), platform::kInvalidColour);
        EXPECT_FALSE(platform::Polyline(dc, points));
        EXPECT_FALSE(platform::Polygon(dc, points));
        EXPECT_FALSE(platform::Rectangle(dc, 0, 0, 4, 4));
        EXPECT_FALSE(platform::Ellipse(dc, 0, 0, 4, 4));
        EXPECT_FALSE(platform::RoundRect(dc, 0, 0, 4, 4, 2, 2));
        EXPECT_FALSE(platform::FillRect(dc, Rect{0, 0, 4, 4}, kRed));
    }
    EXPECT_FALSE(platform::LineTo(nullptr, 1, 1));
    EXPECT_FALSE(platform::LineTo(&bare, 1, 1));
    EXPECT_EQ(bare.CurrentPosition().x, 1);  // the position moves all the same
}

TEST(GdiContext, StartsInTheDeviceDefaultsAndSettersReturnThePreviousState) {
    platform::DeviceContext dc;
    EXPECT_EQ(dc.SelectedPen().style, PenStyle::kSolid);
    EXPECT_EQ(dc.SelectedPen().width, 1);
    EXPECT_EQ(dc.SelectedPen().colour, kBlack);
    EXPECT_EQ(dc.SelectedBrush().style, platform::BrushStyle::kSolid);
    EXPECT_EQ(dc.SelectedBrush().colour, kWhite);
    EXPECT_EQ(dc.SelectedFont().faceName, u"DejaVu Sans");
    EXPECT_EQ(dc.SelectedFont().height, -16);
    EXPECT_EQ(dc.RasterOperation(), RasterOp::kCopyPen);
    EXPECT_EQ(dc.Background(), platform::BackgroundMode::kOpaque);
    EXPECT_EQ(dc.BackgroundColour(), kWhite);
    EXPECT_EQ(dc.TextColour(), kBlack);

    EXPECT_EQ(dc.SelectPen(BlackPen(2)).width, 1);
    EXPECT_EQ(dc.SelectPen(BlackPen(3)).width, 2);
    EXPECT_EQ(dc.SelectBrush(NullBrush()).style, platform::BrushStyle::kSolid);
    EXPECT_EQ(dc.SelectFont(platform::CreateFont(u"Tahoma", -13)).height, -16);
    EXPECT_EQ(dc.SelectedFont().faceName, u"Tahoma");
    EXPECT_EQ(dc.SetRasterOperation(RasterOp::kNot), RasterOp::kCopyPen);
    EXPECT_EQ(dc.SetBackgroundMode(platform::BackgroundMode::kTransparent),
              platform::BackgroundMode::kOpaque);
    EXPECT_EQ(dc.SetBackgroundColour(kRed), kWhite);
    EXPECT_EQ(dc.SetBackgroundColour(kBlue), kRed);
}

}  // namespace
}  // namespace mv
