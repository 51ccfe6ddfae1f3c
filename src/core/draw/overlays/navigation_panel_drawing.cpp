// The navigation panel on the screen: the top band (landscape and portrait) or the right-hand
// column, with the manoeuvre symbol, the distances, the times, the speed and the streets.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/draw/context/draw_context.h"
#include "core/draw/overlays/navigation_panel.h"
#include "core/graphics/canvas_path.h"
#include "core/graphics/canvas_rect.h"
#include "core/graphics/gradient.h"
#include "core/graphics/polygon_fill.h"
#include "core/graphics/raster_canvas.h"
#include "core/graphics/text_draw.h"
#include "core/graphics/text_layout.h"
#include "core/graphics/text_state.h"
#include "core/graphics/thick_line.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/numeric.h"
#include "core/map/geometry/rounding.h"
#include "core/route/route_records.h"

namespace mv {
namespace {

// The panel's unit: 1/180 of the view's shorter side, in pixels.
f64 PanelUnit(const ViewRect& view) {
    return std::min(view.right + 1, view.bottom + 1) / 180.0;
}

// k panel units in whole pixels.
i32 PanelPixels(f64 k, f64 unit) {
    return SaturateToInt(k * unit + 0.5);
}

// The lowest row of the panel's part that runs across the top of the view: the boxes of the
// column's headline and distance, or the top band with its blocks.
i32 PanelTopBottom(const ViewRect& view, i32 style) {
    const f64 unit = PanelUnit(view);
    if (style == 2) return view.top + PanelPixels(22, unit);
    return view.top + PanelPixels(PanelIsLandscape(view) ? 51 : 48, unit);
}

// One panel drawing: the view's measures and the colours of the palette in force.
class PanelPainter {
public:
    PanelPainter(jDrawContext& context, HDC dc, RasterCanvas* canvas,
                 const NavigationPanelRequest& request)
        : c_(context),
          dc_(dc),
          canvas_(canvas),
          request_(request),
          texts_(PanelTextsFor(context.displayCodePage)) {
        const ViewRect view = context.GetViewRect();
        left_ = view.left;
        top_ = view.top;
        right1_ = view.right + 1;
        bottom1_ = view.bottom + 1;
        u_ = PanelUnit(view);
        w48_ = K(48);
        landscape_ = PanelIsLandscape(view);
        night_ = context.GetNightPalette();
        column_ = context.panelStyle == 2;
        textColour_ = night_ ? (column_ ? Rgb(0, 0, 160) : Rgb(160, 160, 160))
                             : (column_ ? Rgb(0, 0, 255) : Rgb(0, 0, 0));
        const auto panel = [&](i32 r, i32 g, i32 b) {
            return night_ ? context.AdjustPanelColour(Rgb(r, g, b)) : Rgb(r, g, b);
        };
        p1_ = panel(192, 192, 192);
        p2_ = panel(128, 128, 128);
        p3_ = panel(224, 224, 224);
        p4_ = panel(192, 192, 192);
        p5_ = panel(64, 64, 64);
        alpha_ = context.panelBlendWeight;
    }

    void Draw() {
        SetTextColour(textColour_);
        CanvasSetTextColour(canvas_, textColour_);
        if (column_) {
            DrawColumn();
        } else {
            DrawTopBand();
        }
    }

private:
    ColourRef Rgb(i32 r, i32 g, i32 b) const { return c_.MakeColour(r, g, b); }
    // A day colour, or its night form.
    ColourRef DayNight(ColourRef day, ColourRef night) const { return night_ ? night : day; }
    // k panel units in whole pixels.
    i32 K(f64 k) const { return PanelPixels(k, u_); }
    void SetTextColour(ColourRef colour) { c_.SetDCTextColour(dc_, colour); }
    void Halo(i32 x, i32 y, const char16_t* font, f64 size, u32 alignment, u32 flags,
              std::u16string_view text) {
        c_.DrawHaloText(dc_, x, y, font, size, 0, alignment, flags, false, text);
    }
    // Limits the next drawings to the rectangle, until Unclip.
    void ClipTo(i32 x1, i32 y1, f64 x2, i32 y2) {
        CanvasClearMask(canvas_, 0);
        CanvasBeginPath(canvas_);
        CanvasAddPoint(canvas_, x1, y1, kPointMove);
        CanvasAddPoint(canvas_, x2, y1, kPointLine);
        CanvasAddPoint(canvas_, x2, y2, kPointLine);
        CanvasAddPoint(canvas_, x1, y2, kPointLine);
        CanvasEndFigure(canvas_);
        CanvasMaskPath(canvas_, 1);
        CanvasSetMaskMode(canvas_, 1);
    }
    void Unclip() { CanvasSetMaskMode(canvas_, 0); }
    ColourRef StateRed() const { return DayNight(Rgb(255, 0, 0), Rgb(128, 0, 0)); }

    // A box of the top band: a gradient over its first fifth, filled below, framed.
    void PanelBox(i32 x1, i32 y1, i32 x2, i32 y2) {
        const i32 split = y1 + (y2 - y1) / 5;
        CanvasGradientRectAlpha(canvas_, x1, y1, x2, split, p4_, p3_, alpha_, alpha_);
        CanvasFillRectAlpha(canvas_, x1, split + 1, x2, y2, p3_, alpha_);
        CanvasFrameRectAlpha(canvas_, x1, y1, x2, y2, p5_, alpha_);
    }

    // The distance to the manoeuvre, right-aligned at x, with its unit stacked to its right;
    // the number's width.
    i32 DrawManeuverDistance(i32 x, i32 y) {
        const i32 d = request_.distanceToManeuver;
        const std::u16string number = PanelDistanceText(d);
        Halo(x, y, nullptr, 25.5 * u_, 2, 1, number);
        platform::TextMetrics metrics;
        CanvasGetFontMetrics(canvas_, &metrics);
        platform::Size extent;
        CanvasGetTextExtent(canvas_, &extent, number.c_str(), static_cast<i32>(number.size()));
        const i32 unitX = x + K(1);
        if (d >= 1000) Halo(unitX, y, nullptr, K(15), 0, 0, texts_.distanceUnit.substr(0, 1));
        Halo(unitX, y + metrics.ascent, nullptr, K(15), 0x18, 0, texts_.distanceUnit.substr(1, 1));
        return extent.cx;
    }

    void DrawHeadline(i32 x1, i32 y1, i32 x2, i32 y2, i32 dy) {
        if (request_.maneuverKind < 0) SetTextColour(StateRed());
        ClipTo(x1, y1, x2 - 2.0 * u_, y2);
        Halo(x1 + K(2), y1 + dy, nullptr, 12.0 * u_, 0, 1, request_.headlineText);
        Unclip();
    }

    // An outlined text in the font selected last.
    void Outlined(i32 x, i32 y, std::u16string_view text, ColourRef outline, ColourRef fill) {
        CanvasDrawOutlinedText(canvas_, x, y, text.data(), static_cast<i32>(text.size()), 1, 0, 0,
                               outline, fill);
    }
    bool SelectDefault(f64 size) {
        return CanvasSelectFont(canvas_, jDrawContext::GetDefaultFontName().data(), 1, 0, 0, 0,
                                size, 0.0, textColour_) != 0;
    }

    void DrawManeuverSymbol(i32 x, i32 y) {
        const Maneuver* maneuver = request_.maneuver;
        const i32 kind = request_.maneuverKind;
        if (maneuver == nullptr) {
            DrawStateSymbol(x, y, kind);
            return;
        }
        f64 jx = x, jy = y, glyph = 25.0 * u_;
        f64 angle = 0.0;
        if (kind >= 3 && kind <= 9) {
            const f64 a = maneuver->routeAngle * kRadiansPerDegree;
            ClipTo(SaturateToInt(x - 22.0 * u_), SaturateToInt(y - 22.0 * u_), x + 22.0 * u_,
                   SaturateToInt(y + 22.0 * u_));
            const f64 k = 8.0 * u_ * std::cos(a) - 4.0 * u_;
            jx = x - SaturateToInt(10.0 * u_ * std::sin(a));
            jy = y + SaturateToInt(k);
            const auto branches = [&](const auto& angles, i32 count, ColourRef colour) {
                for (i32 i = count - 1; i >= 0; --i) {
                    const i32 b = WholeDegrees(angles[static_cast<std::size_t>(i)]);
                    if (b == 180) continue;  // the road of arrival
                    CanvasDrawFlatLineF(canvas_, jx, jy, jx + 48.0 * u_ * SinDeg(b),
                                        jy - 48.0 * u_ * CosDeg(b), 4.0 * u_, colour);
                }
            };
            branches(maneuver->closedBranches, maneuver->ClosedCount(), Rgb(192, 0, 0));
            branches(maneuver->openBranches, maneuver->OpenCount(), Rgb(0, 0, 0));
            Unclip();
            glyph = (25.0 + 0.3 * (4.0 - k)) * u_;
            i32 tenths = -10 * maneuver->routeAngle;
            if (tenths < 0) tenths += 3600;
            angle = tenths / 10.0;
        }
        const i32 gx = SaturateToInt(jx), gy = SaturateToInt(jy);
        const ColourRef outline = DayNight(Rgb(255, 255, 255), Rgb(192, 192, 192));
        const ColourRef green = Rgb(0, 128, 0);
        CanvasSetTextAlign(canvas_, 0x18);
        if (kind == 1) {
            if (CanvasSelectFont(canvas_, u"S52-6", 0, 0, 0, 0, 8.5 * glyph, 0.0, green) != 0) {
                CanvasDrawOutlinedPlainText(canvas_, gx, gy, u"Y", 1, outline, green);
            }
            return;
        }
        if (CanvasSelectFont(canvas_, u"S52-6", 0, 0, 0, 1, 6.5 * glyph, angle, outline) != 0) {
            CanvasDrawText(canvas_, gx, gy, u"v", 1);
            CanvasSetTextAngle(canvas_, 0.0);
            CanvasDrawText(canvas_, gx, gy, u"j", 1);
        }
        if (CanvasSelectFont(canvas_, u"S52-6", 0, 0, 0, 0, 6.5 * glyph, angle, green) != 0) {
            CanvasDrawText(canvas_, gx, gy, u"v", 1);
            CanvasSetTextAngle(canvas_, 0.0);
            CanvasDrawText(canvas_, gx, gy, u"j", 1);
        }
    }

    void DrawStateSymbol(i32 x, i32 y, i32 kind) {
        if (kind == kPanelOffRoute) {
            const u32 blink = ++c_.panelBlinks[column_ ? 1 : 0];
            SetTextColour(blink % 2 == 0 ? DayNight(Rgb(240, 0, 0), Rgb(192, 0, 0))
                                         : DayNight(Rgb(240, 240, 240), Rgb(32, 32, 32)));
            Halo(x, y + K(14), nullptr, K(50), 0x1E, 1, u"?");
            return;
        }
        if (kind != kPanelNoFix && kind != kPanelNoSignal) return;
        SetTextColour(DayNight(Rgb(255, 255, 255), Rgb(160, 160, 160)));
        Halo(x, y - K(1), u"S52-4", K(160), 0x18, 0, u",");
        SetTextColour(Rgb(0, 0, 0));
        Halo(x, y + K(2), u"S52-C", K(55), 0x18, 0, u"4");
        SetTextColour(StateRed());
        if (kind == kPanelNoFix) {
            Halo(x, y - K(1), u"S52-4", K(120), 0x18, 0, u">");
        } else {
            Halo(x, y - K(1), u"S52-1", K(60), 0x18, 0, u"!");
        }
    }

    void DrawColumn() {
        const i32 L = left_, T = top_, R1 = right1_, B1 = bottom1_;
        p1_ = DayNight(Rgb(255, 255, 255), Rgb(210, 210, 210));
        p2_ = Rgb(0, 0, 0);
        const i32 d = request_.distanceToManeuver;
        i32 width = w48_;
        if (d >= 1) {
            const i32 characters = static_cast<i32>(PanelDistanceText(d).size());
            const i32 m = d >= 1000 && d < 10000 ? K(3) : K(11);
            width = std::max(w48_, K(16) * characters + m);
        }
        const i32 xB = R1 - width;
        CanvasFillRect(canvas_, xB, T, R1, T + K(22), p1_);
        CanvasVLine(canvas_, xB, T, T + K(22), p5_);
        CanvasHLine(canvas_, xB, R1, T + K(22), p5_);
        if (d >= 1) DrawManeuverDistance(R1 - K(11), T - K(3));

        const i32 xH = L + SaturateToInt(22.0 * c_.GetPixelsPerPoint() + 0.5);
        CanvasFillRect(canvas_, xH, T, xB - 1, T + K(16), p1_);
        CanvasHLine(canvas_, xH, xB, T + K(16), p5_);
        CanvasVLine(canvas_, xH, T, T + K(16), p5_);
        if (!request_.headlineText.empty()) DrawHeadline(xH, T, xB, T + K(16), K(1));

        if (request_.streetText) {
            const std::u16string& street = *request_.streetText;
            CanvasSetTextAlign(canvas_, 0x1E);
            platform::Size extent;
            CanvasGetTextExtent(canvas_, &extent, street.c_str(), static_cast<i32>(street.size()));
            const i32 x1 = (L - extent.cx + R1) / 2 - K(2);
            const i32 y1 = B1 - K(25);
            const i32 x2 = x1 + extent.cx + K(4);
            const i32 y2 = y1 + K(16);
            CanvasFillRect(canvas_, x1, y1, x2, y2, p1_);
            CanvasFrameRect(canvas_, x1, y1, x2, y2, p5_);
            ClipTo(x1, y1, x2 - 2.0 * u_, y2);
            Halo(x1 + K(2), y1 + K(1), nullptr, 12.0 * u_, 0, 1, street);
            Unclip();
        }

        const i32 squareTop = T + K(22);
        const i32 squareBottom = squareTop + w48_;
        const i32 split = squareTop + w48_ / 5;
        CanvasGradientRectAlpha(canvas_, R1 - w48_, squareTop, R1, split, p4_, p3_, alpha_, alpha_);
        CanvasFillRectAlpha(canvas_, R1 - w48_, split + 1, R1, squareBottom, p3_, alpha_);
        CanvasVLineAlpha(canvas_, R1 - w48_, squareTop, squareBottom, p5_, alpha_);
        CanvasHLineAlpha(canvas_, R1 - w48_, R1, squareBottom, p5_, alpha_);
        DrawManeuverSymbol(R1 - K(24), T + K(46));

        SetTextColour(textColour_);
        CanvasSetTextColour(canvas_, textColour_);
        const i32 finishX = (2 * R1 - w48_) / 2;
        if (SelectDefault(12.5 * u_ + 10.0)) {
            CanvasSetTextAlign(canvas_, 0x1E);
            Outlined(finishX, T + K(85), PanelFinishText(request_.distanceToFinish, texts_), p1_,
                     p2_);
            Outlined(finishX, T + K(85) + K(18), PanelTimeText(request_.timeToFinish, true), p1_,
                     p2_);
            if (c_.showSpeed && request_.speed >= 0) {
                const i32 speedX = (2 * L + K(34)) / 2;
                Outlined(speedX, T + K(32), PanelSpeedText(request_.speed), p1_, p2_);
                if (SelectDefault(12.5 * u_ + 2.0)) {
                    Outlined(speedX, T + K(32) + K(16), texts_.speedUnit, p1_, p2_);
                }
            }
        }
    }

    void DrawReceiverState(i32 cx, i32 y2) {
        SetTextColour(DayNight(Rgb(255, 255, 255), Rgb(160, 160, 160)));
        Halo(cx, y2 - K(11), u"S52-4", K(100), 0x18, 0, u",");
        SetTextColour(Rgb(0, 0, 0));
        Halo(cx, y2 - K(9.5), u"S52-C", K(35), 0x18, 0, u"4");
        SetTextColour(Rgb(255, 0, 0));
        if (c_.GetFixState() == 2) {
            Halo(cx, y2 - K(11), u"S52-6", K(38), 0x18, 0, u"!");
        } else {
            Halo(cx, y2 - K(11), u"S52-6", K(70), 0x18, 0, u">");
        }
        SetTextColour(textColour_);
    }

    void DrawTopBand() {
        const i32 L = left_, T = top_, R1 = right1_, B1 = bottom1_;
        const i32 strip = T + K(23.5);
        if (landscape_) {
            CanvasFillRectAlpha(canvas_, L, T, R1, strip, p1_, alpha_);
            CanvasFillRectAlpha(canvas_, L, strip + 1, L + K(43), T + K(36), p1_, alpha_);
            CanvasGradientRectAlpha(canvas_, L, T + K(36) + 1, L + K(43), T + K(51), p1_, p2_,
                                    alpha_, alpha_);
            CanvasFillRectAlpha(canvas_, R1 - w48_, strip + 1, R1, T + K(36), p1_, alpha_);
            CanvasGradientRectAlpha(canvas_, R1 - w48_, T + K(36) + 1, R1, T + w48_, p1_, p2_,
                                    alpha_, alpha_);
            CanvasHLineAlpha(canvas_, L, L + K(43), T + K(51), p5_, alpha_);
            CanvasVLineAlpha(canvas_, L + K(43), T + K(51) - 1, strip, p5_, alpha_);
            CanvasHLineAlpha(canvas_, L + K(43) + 1, R1 - w48_, strip, p5_, alpha_);
            CanvasVLineAlpha(canvas_, R1 - w48_, strip + 1, T + w48_, p5_, alpha_);
            CanvasHLineAlpha(canvas_, R1 - w48_ + 1, R1 + 1, T + w48_, p5_, alpha_);
        } else {
            CanvasFillRectAlpha(canvas_, R1 - K(180), T, R1, T + K(36), p1_, alpha_);
            CanvasGradientRectAlpha(canvas_, R1 - K(180), T + K(36) + 1, R1, T + w48_, p1_, p2_,
                                    alpha_, alpha_);
            CanvasVLineAlpha(canvas_, R1 - K(180), T, T + w48_, p5_, alpha_);
            CanvasHLineAlpha(canvas_, R1 - K(180) + 1, R1, T + w48_, p5_, alpha_);
        }

        i32 numberLeft = R1 - w48_;
        if (request_.distanceToManeuver > 0) {
            const i32 o = landscape_ ? K(3) : K(2);
            const i32 width = DrawManeuverDistance(R1 - K(59), T - o);
            if (landscape_) numberLeft = R1 - K(59) - width;
        }

        const auto box = [&](i32 landscapeX, i32 landscapeY, i32 portraitX, i32 portraitY,
                             i32 portraitWidth) {
            const i32 x1 = landscape_ ? landscapeX : portraitX;
            const i32 y1 = landscape_ ? landscapeY : portraitY;
            const i32 x2 = x1 + (landscape_ ? K(38) : portraitWidth);
            const platform::Rect r{x1, y1, x2, y1 + K(22)};
            PanelBox(r.left, r.top, r.right, r.bottom);
            return r;
        };
        const auto centre = [](const platform::Rect& r) { return (r.left + r.right) / 2; };
        if (c_.showSpeed) {
            const platform::Rect finish = box(L + K(2), T + K(2.5), R1 - K(145), T + K(2.5), K(38));
            Halo(centre(finish), finish.top, nullptr, 10.5 * u_, 6, 1,
                 PanelFinishText(request_.distanceToFinish, texts_));
            Halo(centre(finish), finish.bottom, nullptr, 10.5 * u_, 0x0E, 1,
                 PanelTimeText(request_.timeToFinish, true));
            const platform::Rect speed = box(L + K(2), T + K(27), R1 - K(178), T + K(2.5), K(31));
            if (request_.speed >= 0) {
                Halo(centre(speed), speed.top, nullptr, SaturateToInt(14.0 * u_), 6, 1,
                     PanelSpeedText(request_.speed));
                Halo(centre(speed), speed.bottom, nullptr, SaturateToInt(8.0 * u_), 0x0E, 0,
                     texts_.speedUnit.substr(0, 4));
            } else {
                DrawReceiverState(centre(speed), speed.bottom);
            }
        } else {
            const platform::Rect distance =
                box(L + K(2), T + K(2.5), R1 - K(178), T + K(2.5), K(32));
            const i32 d = request_.distanceToFinish;
            Halo(centre(distance), distance.top, nullptr, 14.0 * u_, 6, 1, PanelDistanceText(d));
            Halo(centre(distance), distance.bottom, nullptr, 8.0 * u_, 0x0E, 0,
                 d < 1000 ? texts_.distanceUnit.substr(1, 1) : texts_.distanceUnit.substr(0, 2));
            const platform::Rect time = box(L + K(2), T + K(27), R1 - K(144), T + K(2.5), K(37));
            Halo(centre(time), time.top, nullptr, SaturateToInt(14.0 * u_), 6, 1,
                 PanelTimeText(request_.timeToFinish, false));
            Halo(centre(time), time.bottom, nullptr, SaturateToInt(8.0 * u_), 0x0E, 0,
                 texts_.timeUnit);
        }

        const i32 hx1 = landscape_ ? L + K(43) : R1 - K(178);
        const i32 hy1 = landscape_ ? T + K(2.5) : T + K(27);
        const i32 hx2 = landscape_ ? numberLeft - K(2) : R1 - w48_;
        const i32 hy2 = hy1 + K(18);
        PanelBox(hx1, hy1, hx2, hy2);
        if (!request_.headlineText.empty()) DrawHeadline(hx1, hy1, hx2, hy2, K(2));

        if (request_.streetText && SelectDefault(12.5 * u_ + 2.0)) {
            CanvasSetTextAlign(canvas_, 0x1E);
            Outlined((L + R1) / 2, B1 - K(15), *request_.streetText,
                     DayNight(Rgb(255, 255, 255), Rgb(196, 196, 196)), Rgb(0, 0, 0));
        }
        DrawManeuverSymbol(R1 - K(24), T + K(24));
    }

    jDrawContext& c_;
    HDC dc_;
    RasterCanvas* canvas_;
    const NavigationPanelRequest& request_;
    const PanelTexts& texts_;
    i32 left_ = 0, top_ = 0, right1_ = 0, bottom1_ = 0;
    f64 u_ = 0.0;
    i32 w48_ = 0;
    bool landscape_ = false, night_ = false, column_ = false;
    ColourRef textColour_ = 0;
    ColourRef p1_ = 0, p2_ = 0, p3_ = 0, p4_ = 0, p5_ = 0;
    u16 alpha_ = 0;
};

}  // namespace

ViewRect jDrawContext::MapAreaBesidePanel() {
    ViewRect area = GetViewRect();
    const std::optional<NavigationPanelRequest> request = NavigationPanelFor();
    if (!request) return area;
    const f64 unit = PanelUnit(area);
    area.top = PanelTopBottom(area, panelStyle) + 1;
    if (panelStyle == 2) {
        // The column: the headline across the top, the symbol and the finish on the right, the
        // street at the bottom.
        area.right -= PanelPixels(48, unit) + 1;
        if (request->streetText) area.bottom -= PanelPixels(25, unit) + 1;
    }
    return area;
}

i32 jDrawContext::MessageLineTop() {
    const ViewRect view = GetViewRect();
    const std::optional<NavigationPanelRequest> request = NavigationPanelFor();
    if (!request) return view.top + kMessageLineMargin;
    i32 covered = PanelTopBottom(view, panelStyle);
    if (panelStyle == 2 && showSpeed && request->speed >= 0) {
        // The column's speed stands at the left under the headline: its unit's baseline, the
        // strokes below it (less than a quarter of the font's size) and the outline.
        const f64 unit = PanelUnit(view);
        const f64 size = 12.5 * unit + 2.0;
        covered = std::max(covered, view.top + PanelPixels(32, unit) + PanelPixels(16, unit) +
                                        SaturateToInt(std::ceil(size / 4)) + 1);
    }
    return covered + 1 + kMessageLineMargin;
}

void jDrawContext::DrawNavigationPanel(HDC dc, const NavigationPanelRequest& request) {
    RasterCanvas* canvas = GetSurface(dc);
    if (canvas == nullptr) return;
    PanelPainter(*this, dc, canvas, request).Draw();
}

}  // namespace mv
