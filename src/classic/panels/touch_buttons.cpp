// The older edition's on-map buttons: hollow rounded squares at the edges of the map with a
// symbol-font glyph each, inverted onto the map so that they show on any colour.
#include "classic/panels/touch_buttons.h"

#include <array>
#include <string_view>

#include "core/map/geometry/rounding.h"
#include "platform/draw/gdi_draw.h"
#include "platform/draw/text_align_flags.h"
#include "platform/fonts/gdi_text.h"

namespace mv::classic {
namespace {

constexpr f64 kPointsPerMillimetre = 0.3527777777777778;
constexpr f64 kButtonPoints = 40.0;
constexpr f64 kPenPoints = 2.0;

bool Asked(u32 bits, u32 bit) {
    return (bits & (bit | kTouchButtonsEvery)) != 0;
}

// One glyph of a button with its reference point (the baseline's left end) at `at`.
struct ButtonGlyph {
    std::u16string_view face;
    f64 points = 0.0;
    char16_t code = 0;
    platform::Point at;
    i32 escapement = 0;
};

struct ButtonLayout {
    TouchButtonSquare place;
    std::array<ButtonGlyph, 2> glyphs;
    i32 glyphCount = 1;
};

// The buttons the bits ask for, in their drawing order, with their squares and glyphs. `w` is
// the pen's width, by which the squares stand inside their cells.
std::vector<ButtonLayout> LayOutButtons(const platform::Rect& r, const TouchButtonState& state) {
    const f64 x = state.pixelsPerMillimetre * kPointsPerMillimetre;
    const i32 m = 0;
    const i32 s = TouchButtonSide(state.pixelsPerMillimetre);
    const i32 w = RoundToInt(kPenPoints * x);
    const u32 bits = state.bits;
    std::vector<ButtonLayout> buttons;
    const auto add = [&](TouchButton button, platform::Rect square, ButtonGlyph first,
                         std::optional<ButtonGlyph> second = std::nullopt) {
        ButtonLayout layout{{button, square}, {first, second.value_or(ButtonGlyph{})}, 1};
        if (second) layout.glyphCount = 2;
        buttons.push_back(layout);
    };
    const i32 y0 = r.bottom - m - s;
    if (Asked(bits, kTouchButtonZoom)) {
        const i32 xl = r.left + m;
        const platform::Point at{xl + s / 2, y0 + s / 2};
        add(TouchButton::kLeftZoom, {xl + w, y0 + w, xl + s - w, y0 + s - w},
            {u"S52-5", 24, u'+', at, 900}, ButtonGlyph{u"S52-5", 24, u'+', at, 0});
        const i32 x0 = r.right - m - s;
        add(TouchButton::kRightZoom, {x0 + w, y0 + w, x0 + s - w, y0 + s - w},
            {u"S52-5", 24, u'+', {x0 + s / 2, y0 + s / 2}});
    }
    if (Asked(bits, kTouchButtonFullScreen)) {
        add(TouchButton::kFullScreen, {m + w, m + w, m + s - w, m + s - w},
            {u"S52-1", 20, state.fullScreen ? u'E' : u'I', {m + s / 2, m + s / 2}});
    }
    const i32 ym = (r.bottom - s + r.top) / 2;
    if (Asked(bits, kTouchButtonBookmarks)) {
        const i32 xl = r.left + m;
        add(TouchButton::kBookmarks, {xl + w, ym, xl + s - w, ym + s},
            {u"Planum01", 24, u',', {xl + s / 2, ym + s / 2}});
    }
    if (Asked(bits, kTouchButtonFind)) {
        const i32 xr = r.right - m - s;
        add(TouchButton::kFind, {xr + w, ym, xr + s - w, ym + s},
            {u"Planum01", 24, u'P', {xr + s / 2, ym + s / 2}});
    }
    if (Asked(bits, kTouchButtonPosition) && state.comPort) {
        const i32 xm = (r.right - s + r.left) / 2;
        const platform::Rect square{xm, y0 + w, xm + s, y0 + s - w};
        const platform::Point at{xm + s / 2, y0 + s / 2};
        if (state.gpsOff) {
            add(TouchButton::kPosition, square,
                {u"S52-1", 24, u'1', {at.x, at.y + RoundToInt(8 * x)}});
        } else {
            add(TouchButton::kPosition, square, {u"S52-5", 18, u'R', at},
                ButtonGlyph{u"S52-6", 18, u'U', at});
        }
    }
    return buttons;
}

}  // namespace

i32 TouchButtonSide(f64 pixelsPerMillimetre) {
    return RoundToInt(pixelsPerMillimetre * kPointsPerMillimetre * kButtonPoints);
}

std::vector<TouchButtonSquare> TouchButtonSquares(const platform::Rect& client,
                                                  const TouchButtonState& state) {
    std::vector<TouchButtonSquare> squares;
    for (const ButtonLayout& layout : LayOutButtons(client, state))
        squares.push_back(layout.place);
    return squares;
}

void DrawClassicTouchButtons(platform::HDC dc, const platform::Rect& client,
                             const TouchButtonState& state) {
    if (dc == nullptr || state.bits == 0 || (state.bits & kTouchButtonsInvisible) != 0) return;
    const f64 x = state.pixelsPerMillimetre * kPointsPerMillimetre;
    const i32 corner = TouchButtonSide(state.pixelsPerMillimetre) / 3;
    const platform::BackgroundMode oldMode =
        dc->SetBackgroundMode(platform::BackgroundMode::kTransparent);
    const platform::ColourRef oldColour = dc->SetTextColour(platform::RgbColour(160, 160, 160));
    const u32 oldAlign = platform::SetTextAlign(dc, platform::kTaBaseline);
    const platform::Pen oldPen = dc->SelectPen(platform::CreatePen(
        platform::PenStyle::kSolid, RoundToInt(kPenPoints * x), platform::RgbColour(64, 64, 64)));
    const platform::Brush oldBrush = dc->SelectBrush(platform::NullBrush());
    const platform::Font oldFont = dc->SelectedFont();
    const platform::RasterOp oldOp = dc->SetRasterOperation(platform::RasterOp::kXorPen);
    for (const ButtonLayout& layout : LayOutButtons(client, state)) {
        const platform::Rect& q = layout.place.square;
        platform::RoundRect(dc, q.left, q.top, q.right, q.bottom, corner, corner);
        for (i32 i = 0; i < layout.glyphCount; ++i) {
            const ButtonGlyph& g = layout.glyphs[static_cast<std::size_t>(i)];
            platform::Font font = platform::CreateFont(g.face, -RoundToInt(g.points * x));
            font.escapement = g.escapement;
            dc->SelectFont(font);
            platform::ExtTextOut(dc, g.at.x, g.at.y, {}, nullptr, std::u16string_view(&g.code, 1));
        }
    }
    dc->SetRasterOperation(oldOp);
    dc->SelectFont(oldFont);
    dc->SelectBrush(oldBrush);
    dc->SelectPen(oldPen);
    platform::SetTextAlign(dc, oldAlign);
    dc->SetTextColour(oldColour);
    dc->SetBackgroundMode(oldMode);
}

std::optional<TouchButton> HitClassicTouchButton(const platform::Rect& client,
                                                 const TouchButtonState& state, IntPoint at) {
    for (const TouchButtonSquare& b : TouchButtonSquares(client, state)) {
        const platform::Rect& q = b.square;
        if (q.left <= at.x && at.x < q.right && q.top <= at.y && at.y < q.bottom) return b.button;
    }
    return std::nullopt;
}

}  // namespace mv::classic
