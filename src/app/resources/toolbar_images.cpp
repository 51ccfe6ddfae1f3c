#include "app/resources/toolbar_images.h"

#include <algorithm>
#include <array>

#include "platform/draw/gdi_draw.h"

namespace mv {
namespace {

using platform::ColourRef;
using platform::CreatePen;
using platform::CreateSolidBrush;
using platform::PenStyle;
using platform::Point;
using platform::RgbColour;

constexpr ColourRef kIconInk = RgbColour(0, 0, 0);
constexpr ColourRef kIconGlass = RgbColour(200, 232, 255);
constexpr ColourRef kIconHandle = RgbColour(128, 72, 16);
constexpr ColourRef kIconArrow = RgbColour(0, 144, 0);
constexpr ColourRef kIconTarget = RgbColour(0, 0, 160);
constexpr ColourRef kIconMark = RgbColour(208, 0, 0);
constexpr ColourRef kIconBody = RgbColour(72, 72, 72);

// Draws on a grid of 16 x 16 cells over the image's square, each cell `unit` pixels wide.
class IconGrid {
public:
    IconGrid(platform::HDC dc, const platform::Rect& square)
        : dc_(dc),
          left_(square.left),
          top_(square.top),
          unit_(std::max(1, (square.right - square.left) / 16)) {}

    Point At(i32 x, i32 y) const { return Point{left_ + x * unit_, top_ + y * unit_}; }

    void Pen(i32 cells, ColourRef colour) const {
        dc_->SelectPen(CreatePen(PenStyle::kSolid, cells * unit_, colour));
    }
    void Fill(ColourRef colour) const { dc_->SelectBrush(CreateSolidBrush(colour)); }
    void Line(i32 x0, i32 y0, i32 x1, i32 y1) const {
        const std::array points{At(x0, y0), At(x1, y1)};
        platform::Polyline(dc_, points);
    }
    void Ellipse(i32 x0, i32 y0, i32 x1, i32 y1) const {
        const Point from = At(x0, y0);
        const Point to = At(x1, y1);
        platform::Ellipse(dc_, from.x, from.y, to.x, to.y);
    }
    void Rectangle(i32 x0, i32 y0, i32 x1, i32 y1) const {
        const Point from = At(x0, y0);
        const Point to = At(x1, y1);
        platform::Rectangle(dc_, from.x, from.y, to.x, to.y);
    }
    template <std::size_t N>
    void Polygon(const std::array<std::array<i32, 2>, N>& cells) const {
        std::array<Point, N> points;
        std::ranges::transform(cells, points.begin(),
                               [this](const std::array<i32, 2>& c) { return At(c[0], c[1]); });
        platform::Polygon(dc_, points);
    }

private:
    platform::HDC dc_;
    i32 left_;
    i32 top_;
    i32 unit_;
};

// A magnifying glass with a plus or a minus in its lens.
void PaintMagnifier(const IconGrid& grid, bool plus) {
    grid.Pen(3, kIconHandle);
    grid.Line(10, 10, 14, 14);
    grid.Pen(1, kIconInk);
    grid.Fill(kIconGlass);
    grid.Ellipse(1, 1, 12, 12);
    grid.Pen(2, kIconInk);
    grid.Line(4, 6, 9, 6);
    if (plus) grid.Line(6, 4, 6, 9);
}

void PaintStepBack(const IconGrid& grid) {
    grid.Pen(1, kIconInk);
    grid.Fill(kIconArrow);
    grid.Polygon(std::array<std::array<i32, 2>, 7>{
        {{1, 8}, {7, 2}, {7, 5}, {14, 5}, {14, 11}, {7, 11}, {7, 14}}});
}

// Cross-hairs over a ring, with the position at their centre.
void PaintPosition(const IconGrid& grid) {
    grid.Pen(1, kIconTarget);
    grid.Line(8, 0, 8, 5);
    grid.Line(8, 11, 8, 16);
    grid.Line(0, 8, 5, 8);
    grid.Line(11, 8, 16, 8);
    grid.Pen(2, kIconTarget);
    grid.Fill(RgbColour(255, 255, 255));
    grid.Ellipse(3, 3, 14, 14);
    grid.Pen(1, kIconMark);
    grid.Fill(kIconMark);
    grid.Ellipse(6, 6, 11, 11);
}

// A ribbon with a notch at its foot.
void PaintBookmarks(const IconGrid& grid) {
    grid.Pen(1, kIconInk);
    grid.Fill(kIconMark);
    grid.Polygon(std::array<std::array<i32, 2>, 5>{{{4, 1}, {12, 1}, {12, 15}, {8, 11}, {4, 15}}});
}

// Field glasses: two tubes joined by a bridge, with their lenses at the bottom.
void PaintFind(const IconGrid& grid) {
    grid.Pen(1, kIconInk);
    grid.Fill(kIconBody);
    grid.Rectangle(2, 2, 7, 10);
    grid.Rectangle(9, 2, 14, 10);
    grid.Rectangle(6, 4, 10, 8);
    grid.Fill(kIconGlass);
    grid.Ellipse(1, 8, 8, 15);
    grid.Ellipse(8, 8, 15, 15);
}

}  // namespace

void PaintToolbarImage(platform::HDC dc, i32 image, const platform::Rect& square) {
    if (dc == nullptr) return;
    const IconGrid grid(dc, square);
    switch (image) {
        case kZoomInImage:
        case kZoomOutImage:
            PaintMagnifier(grid, image == kZoomInImage);
            break;
        case kStepBackImage:
            PaintStepBack(grid);
            break;
        case kPositionImage:
            PaintPosition(grid);
            break;
        case kBookmarksImage:
            PaintBookmarks(grid);
            break;
        case kFindImage:
            PaintFind(grid);
            break;
        default:
            break;
    }
}

}  // namespace mv
