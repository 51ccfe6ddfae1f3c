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
#include "core/map/context.h"
#include "core/map/ctx_chart.h"
#include "core/map/rounding.h"
#include "core/route/router.h"
#include "platform/clock.h"
#include "platform/event.h"
#include "platform/gdi_draw.h"
#include "platform/gdi_objects.h"
#include "platform/gdi_text.h"
#include "platform/power_notifications.h"
#include "platform/screen_metrics.h"
#include "platform/window.h"

namespace mv {

// What the power thread works with. The thread holds it too, so that a thread that had to be
// left running still finds it; `context` is null once the context no longer listens, and then
// the thread touches neither the context nor the queue again.
struct jWinContext::PowerListener {
    PowerListener(platform::PowerNotifications& queue, jWinContext& listening)
        : power(queue), context(&listening) {}

    void Listen() {
        while (context != nullptr && power.Wait(stop) == platform::PowerWait::kMessageReady) {
            platform::PowerMessage message;
            while (context != nullptr && power.Read(message)) {
                if (message.type != platform::PowerMessageType::kResume) continue;
                if (jWinContext* listening = context.load()) listening->OnPowerResume();
            }
        }
    }

    platform::PowerNotifications& power;
    platform::Event stop{platform::EventReset::kAuto};
    std::atomic<jWinContext*> context;
};

jWinContext::jWinContext(platform::PowerNotifications& power)
    : jDrawContext(platform::ScreenPixelsPerMillimetre()),
      powerListener_(std::make_shared<PowerListener>(power, *this)) {
    rubberBand.reset(new (std::nothrow) RubberBand);
    ResetScroll();
    SetNightMode(false);
}

jWinContext::~jWinContext() {
    StopPowerThread();
    DestroyBuffers();
    redraw = true;
}

void jWinContext::StartPowerThread() {
    if (powerThread_ || powerListener_->context == nullptr) return;
    powerThread_ = std::make_unique<platform::Thread>(
        "Power", [listener = powerListener_] { listener->Listen(); });
    powerThread_->Resume();
}

bool jWinContext::StopPowerThread(std::chrono::milliseconds timeout) {
    if (!powerThread_) return true;
    powerListener_->context = nullptr;
    powerListener_->stop.Set();
    const bool stopped = powerThread_->Stop(timeout);
    powerThread_.reset();
    return stopped;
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
    if (dc == nullptr || text.empty()) return;
    const ViewRect view = GetViewRect();
    const i32 cx = ViewCentre(view).x;
    const i32 q = static_cast<i32>((i64{view.top} + view.bottom + 1) / 4);
    const i32 height = -RoundToInt(Projection().UnitsPerMm() * 3.5278);  // 10 points
    const platform::Font font = dc->SelectFont(platform::CreateFont(GetDefaultFontName(), height));
    const ColourRef background = dc->SetBackgroundColour(Palette().background);
    const ColourRef textColour = dc->SetTextColour(MakeColour(0, 0, 0));
    const platform::TextAlign align =
        dc->SetTextAlign({platform::TextAlignX::kCenter, platform::TextAlignY::kTop});
    platform::Size extent;
    platform::GetTextExtentExPoint(dc, text, 0, nullptr, {}, &extent);
    const platform::Brush brush = dc->SelectBrush(platform::CreateSolidBrush(Palette().background));
    const platform::Pen pen =
        dc->SelectPen(platform::CreatePen(platform::PenStyle::kSolid, 1, MakeColour(0, 0, 0)));
    const i32 half = extent.cx / 2;
    const platform::Point bubble[] = {{cx - half - 5, q - 7},
                                      {cx + half + 5, q - 7},
                                      {cx + half + 5, q - 3 + extent.cy},
                                      {cx - half - 5, q - 3 + extent.cy}};
    platform::Polygon(dc, bubble);
    dc->SelectPen(pen);
    dc->SelectBrush(brush);
    platform::ExtTextOut(dc, cx, q - 5, {}, nullptr, text);
    dc->SetTextAlign(align);
    dc->SetTextColour(textColour);
    dc->SetBackgroundColour(background);
    dc->SelectFont(font);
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
    DrawMarks(target);
    DrawScaleBar(target);
}

void jWinContext::DrawOverlays(HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    HDC target = overlayDC_ != nullptr ? overlayDC_ : dc;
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

void jWinContext::PaintScrolled(HDC dc, i32 dx, i32 dy) {
    // Without a map buffer there is no finished map to shift.
    if (dc == nullptr || mapDC_ == nullptr) return;
    const ViewRect view = GetViewRect();
    platform::BitBlt(dc, view.left + dx, view.top + dy, view.right - view.left,
                     view.bottom - view.top, mapDC_, view.left, view.top);
    const i32 right = view.right + 1;
    const i32 bottom = view.bottom + 1;
    // The strips the shifted map leaves uncovered, each filled once.
    i32 coveredLeft = view.left, coveredRight = right;
    if (dx > 0) {
        platform::FillRect(dc, {view.left, view.top, view.left + dx, bottom}, Palette().background);
        coveredLeft = view.left + dx;
    } else if (dx < 0) {
        platform::FillRect(dc, {right + dx, view.top, right, bottom}, Palette().background);
        coveredRight = right + dx;
    }
    if (dy > 0) {
        platform::FillRect(dc, {coveredLeft, view.top, coveredRight, view.top + dy},
                           Palette().background);
    } else if (dy < 0) {
        platform::FillRect(dc, {coveredLeft, bottom + dy, coveredRight, bottom},
                           Palette().background);
    }
    scrolling = false;
}

void jWinContext::DrawCrossHair(HDC dc) {
    const ViewRect view = GetViewRect();
    const IntPoint centre = ViewCentre(view);
    const i32 cx = scrollX + centre.x;
    const i32 cy = scrollY + centre.y;
    if (dc == nullptr) return;
    const i32 radius = RoundToInt(GetPixelsPerPoint() * 30.0);
    // Drawn by inverting, so that drawing it again takes it away.
    const platform::Pen pen = dc->SelectPen(platform::CreatePen(platform::PenStyle::kSolid, 2, 0));
    const platform::Brush brush = dc->SelectBrush(platform::NullBrush());
    const platform::RasterOp op = dc->SetRasterOperation(platform::RasterOp::kNot);
    platform::MoveTo(dc, cx, view.top);
    platform::LineTo(dc, cx, view.bottom + 1);
    platform::MoveTo(dc, view.left, cy);
    platform::LineTo(dc, view.right + 1, cy);
    platform::Ellipse(dc, cx - radius, cy - radius, cx + radius, cy + radius);
    dc->SetRasterOperation(op);
    dc->SelectBrush(brush);
    dc->SelectPen(pen);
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

namespace {

struct WaitCursorState {
    std::mutex mutex;
    bool enabled = false;
    i16 count = 0;
};

WaitCursorState& WaitCursor() {
    static WaitCursorState state;
    return state;
}

}  // namespace

WaitCursorScope::WaitCursorScope() {
    WaitCursorState& state = WaitCursor();
    const std::lock_guard lock(state.mutex);
    if (state.enabled && state.count < INT16_MAX) ++state.count;
    platform::ShowWaitCursor(state.count > 0);
}

WaitCursorScope::~WaitCursorScope() {
    WaitCursorState& state = WaitCursor();
    const std::lock_guard lock(state.mutex);
    if (state.enabled && state.count > 0) --state.count;
    platform::ShowWaitCursor(state.count > 0);
}

void WaitCursorScope::Enable(bool on) {
    WaitCursorState& state = WaitCursor();
    const std::lock_guard lock(state.mutex);
    state.enabled = on;
}

bool WaitCursorScope::Shown() {
    WaitCursorState& state = WaitCursor();
    const std::lock_guard lock(state.mutex);
    return state.count > 0;
}

}  // namespace mv
