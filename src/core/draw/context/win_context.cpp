#include "core/draw/context/win_context.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <memory>
#include <new>

#include "core/draw/portrayal/pres_inform.h"
#include "core/draw/view/tilted_view.h"
#include "core/graphics/raster_canvas.h"
#include "core/map/context/context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/rounding.h"
#include "core/route/router.h"
#include "core/window/message_bubble.h"
#include "core/window/position_cross.h"
#include "platform/draw/gdi_draw.h"
#include "platform/draw/gdi_objects.h"
#include "platform/draw/screen_metrics.h"
#include "platform/fonts/gdi_text.h"
#include "platform/time/clock.h"
#include "platform/window/window.h"

namespace mv {

jWinContext::jWinContext(platform::PowerNotifications& power)
    : jDrawContext(platform::ScreenPixelsPerMillimetre()),
      powerThread_(power, [this] { OnPowerResume(); }) {
    ResetScroll();
    SetNightMode(false);
}

jWinContext::~jWinContext() {
    StopPowerThread();
    DestroyBuffers();
    redraw = true;
}

bool jWinContext::SetNetworkBusy(bool busy) {
    return platform::EnterOrLeave(networkSection_, busy);
}

u32 jWinContext::GetTickCount() {
    return platform::TickCount();
}

jPresentation* jWinContext::CreateInformPresentation(jCtxChart& chart) {
    std::unique_ptr<jPresInform> presentation(new (std::nothrow) jPresInform(chart));
    if (!presentation) return nullptr;
    // A routing cell without its road graph answers 0 and is not attached.
    return presentation->Rebuild() != 0 ? presentation.release() : nullptr;
}

void jWinContext::DrawMessage(HDC dc, std::u16string_view text) {
    DrawMessageBubble(dc, GetViewRect(), Projection().UnitsPerMm(), Palette().background,
                      GetDefaultFontName(), text);
}

std::u16string jWinContext::ConvertDisplayText(std::u16string_view text) {
    // The text drawing has room for 511 units; a longer transliteration shows the original.
    constexpr std::size_t kDisplayTextUnits = 511;
    if (displayCodePage == 1251 || !transliteration_) return std::u16string(text);
    std::u16string converted;
    if (!transliteration_(text, converted, kDisplayTextUnits)) {
        return std::u16string(text);
    }
    return converted;
}

ColourRef jWinContext::MakeColour(i32 red, i32 green, i32 blue) {
    return static_cast<ColourRef>(red & 255) | static_cast<ColourRef>(green & 255) << 8 |
           static_cast<ColourRef>(blue & 255) << 16;
}

void jWinContext::SplitColour(ColourRef colour, i32& red, i32& green, i32& blue) {
    red = static_cast<i32>(colour & 255);
    green = static_cast<i32>((colour >> 8) & 255);
    blue = static_cast<i32>((colour >> 16) & 255);
}

ColourRef jWinContext::SetDCTextColour(HDC dc, ColourRef colour) {
    return dc != nullptr ? dc->SetTextColour(colour) : 0;
}

ColourRef jWinContext::GetDCTextColour(HDC dc) {
    return dc != nullptr ? dc->TextColour() : 0;
}

void jWinContext::DestroyBuffers() {
    CanvasDestroy(mapSurface);
    CanvasDestroy(overlaySurface);
    mapSurface = overlaySurface = nullptr;
    mapDC_ = overlayDC_ = nullptr;
    bufferWidth_ = bufferHeight_ = 0;
}

bool jWinContext::PrepareBuffers(HDC, i32 width, i32 height) {
    const bool possible =
        width > 0 && height > 0 && width <= kCanvasMaxWidth && height <= kCanvasMaxHeight;
    if (possible && mapSurface != nullptr && width <= bufferWidth_ && height <= bufferHeight_) {
        return true;
    }
    // Old buffers go even when no new ones can be made: the layers would otherwise draw into a
    // buffer that the paint no longer copies, instead of straight into the window.
    if (mapSurface != nullptr) DestroyBuffers();
    redraw = true;
    if (!possible) return false;
    mapSurface = CanvasCreate(fontSet, width, height);
    if (mapSurface == nullptr) {
        DestroyBuffers();
        return false;
    }
    bufferWidth_ = static_cast<i16>(width);
    bufferHeight_ = static_cast<i16>(height);
    mapDC_ = CanvasGetDC(mapSurface);
    overlaySurface = CanvasCreate(fontSet, width, height);
    overlayDC_ = overlaySurface != nullptr ? CanvasGetDC(overlaySurface) : nullptr;
    return true;
}

void jWinContext::Paint(HDC dc, const platform::Rect& rect) {
    const bool buffered = PrepareBuffers(dc, rect.right, rect.bottom);
    RasterCanvas* map = buffered ? GetSurface(mapDC_) : nullptr;
    if (map != nullptr) {
        if (redraw) {
            if (displayMode != 2) DrawMessage(dc, GetDrawingText());
            CanvasClear(map, Palette().background);
            DrawLayers(dc, rect.left, rect.top, rect.right, rect.bottom);
            redraw = false;
        }
        if (overlaySurface != nullptr) {
            CanvasCopy(overlaySurface, map);
        } else {
            CanvasBlit(map, dc, &rect);
        }
    } else {
        platform::FillRect(dc, rect, Palette().background);
        DrawLayers(dc, rect.left, rect.top, rect.right, rect.bottom);
    }
    DrawOverlays(dc, rect.left, rect.top, rect.right, rect.bottom);
    ResetScroll();
}

void jWinContext::DrawLayers(HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    HDC target = mapDC_ != nullptr ? mapDC_ : dc;
    Draw(target, left, top, right, bottom);
    if (FurnitureOverlayDC() == nullptr) DrawFurniture(target, left, top, right, bottom);
}

void jWinContext::DrawOverlays(HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    if (HDC over = FurnitureOverlayDC(); over != nullptr)
        DrawFurniture(over, left, top, right, bottom);
    DrawRouteFlags(overlayDC_ != nullptr ? overlayDC_ : dc, left, top, right, bottom);
}

void jWinContext::DrawFurniture(HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    DrawMarks(dc);
    DrawTouchButtons(dc, left, top, right, bottom);
    DrawScaleBar(dc);
}

void jWinContext::DrawRouteFlags(HDC target, i32 left, i32 top, i32 right, i32 bottom) {
    // A route the routing cell shows carries its flags with it.
    if (jCtxChart* routing = GetLoadedRoutingChart(); routing != nullptr) {
        if (const jRouter* router = GetChartRouter(*routing);
            router != nullptr && router->RouteStepCount() >= 2) {
            return;
        }
    }
    const auto flag = [&](bool (jDrawContext::*end)(GeoPoint*) const,
                          void (jDrawContext::*draw)(HDC, i32, i32)) {
        GeoPoint at;
        IntPoint p;
        if (!(this->*end)(&at) || !GeoToScreen(at.latitude, at.longitude, p)) return;
        if (IsPerspective() && !PerspectiveProjectInt(p.x, p.y, p.x, p.y)) return;
        const i64 topLimit = IsPerspective() && skyShown ? horizonLine : i64{top} - 50;
        if (p.x > i64{left} - 50 && p.x < i64{right} + 50 && p.y < i64{bottom} + 50 &&
            p.y > topLimit) {
            (this->*draw)(target, p.x, p.y);
        }
    };
    flag(&jDrawContext::GetRouteFinish, &jDrawContext::DrawRouteFinishFlag);
    flag(&jDrawContext::GetRouteStart, &jDrawContext::DrawRouteStartFlag);
}

void jWinContext::DrawCrossHair(HDC dc) {
    DrawPositionCross(dc, GetViewRect(), {scrollX, scrollY}, RoundToInt(GetPixelsPerPoint() * 30.0),
                      false);
}

void jWinContext::SetMovingScheme(bool on) {
    if (!on) {
        if (displayMode == 2) redraw = true;
        displayMode = 0;
        return;
    }
    jCtxChart* routing = GetLoadedRoutingChart();
    const jRouter* router = routing != nullptr ? GetChartRouter(*routing) : nullptr;
    if (router != nullptr && router->RouteStepCount() > 1 && followGps) {
        if (displayMode != 2) redraw = true;
        displayMode = 2;
        return;
    }
    if (displayMode == 2) redraw = true;
    displayMode = 1;
}

i32 jWinContext::SelectDocuments(HDC dc, std::span<const std::filesystem::path> paths) {
    constexpr std::size_t kMaxAtlasDocuments = 256;
    return SelectMapDocuments(dc, paths.first(std::min(paths.size(), kMaxAtlasDocuments)));
}

u32 jWinContext::CurrentLocalTime() {
    const platform::SystemTime now = platform::LocalTime();
    std::tm broken{};
    broken.tm_sec = now.second;
    broken.tm_min = now.minute;
    broken.tm_hour = now.hour;
    broken.tm_mday = now.day;
    broken.tm_mon = now.month - 1;
    broken.tm_year = now.year - 1900;
    broken.tm_isdst = -1;
    return static_cast<u32>(std::mktime(&broken));
}

}  // namespace mv
