#include "classic/draw/win_context.h"

#include <new>
#include <utility>

#include "classic/draw/pres_inform.h"
#include "classic/window/tilted_frame.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/context/presentation.h"
#include "core/map/geometry/rounding.h"
#include "core/window/message_bubble.h"
#include "core/window/portrayal/label_box_buffer.h"
#include "core/window/position_cross.h"
#include "core/window/wait_cursor.h"
#include "platform/draw/gdi_blit.h"
#include "platform/draw/gdi_draw.h"
#include "platform/draw/gdi_objects.h"
#include "platform/draw/screen_metrics.h"
#include "platform/time/clock.h"

namespace mv::classic {

jWinContext::jWinContext(platform::PowerNotifications& power)
    : jViewContext(platform::ScreenPixelsPerMillimetre()),
      powerThread_(power, [this] { OnPowerResume(); }) {
    // 3 points.
    if (rubberBand) rubberBand->minimumSize = static_cast<i16>(RoundToInt(3 * PixelsPerPoint()));
    redraw = true;
}

jWinContext::~jWinContext() {
    StopPowerThread();
    trafficJams_.clear();
    FreeBackBuffer();
}

jRouter* jWinContext::GetChartRouter(jCtxChart& chart) {
    auto* presentation = dynamic_cast<jPresInform*>(chart.presentation.get());
    return presentation != nullptr ? &presentation->Router() : nullptr;
}

i32 jWinContext::GetViewMargin() {
    return classic::GetViewMargin(transform_, perspective);
}

jPresentation* jWinContext::CreateInformPresentation(jCtxChart& chart) {
    std::unique_ptr<jPresInform> presentation(new (std::nothrow) jPresInform(chart));
    if (!presentation) return nullptr;
    // A routing cell whose roads make no road graph answers 0 and is not attached.
    return presentation->Rebuild() != 0 ? presentation.release() : nullptr;
}

std::optional<IntPoint> jWinContext::UnprojectToFlat(IntPoint p) {
    IntPoint flat = p;
    if (transform_.IsTilted()) transform_.UnprojectInt(p.x, p.y, flat.x, flat.y);
    return flat;
}

void jWinContext::SetPerspective(f32 value) {
    perspective = value;
}

void jWinContext::SetNightPalette(bool on) {
    nightPalette_ = on;
    background_ = on ? kNightBackground : kDayBackground;
    redraw = true;
}

bool jWinContext::SetFontFolder(std::u16string_view folder) {
    const bool separated = !folder.empty() && (folder.back() == u'/' || folder.back() == u'\\');
    if (folder.size() + (separated ? 0 : 1) > kMaxFontFolder) return false;
    fontFolder_ = folder;
    if (!separated) fontFolder_ += u'/';
    return true;
}

void jWinContext::DrawMessage(HDC dc, std::u16string_view text) {
    DrawMessageBubble(dc, GetViewRect(), Projection().UnitsPerMm(), background_, u"Arial", text);
}

void jWinContext::DrawMarks(HDC dc) {
    for (const MarkNode& mark : marks)
        DrawMark(dc, mark);
    for (const BookmarkNode& bookmark : bookmarks) {
        if (bookmark.shown) DrawMark(dc, bookmark);
    }
}

u32 jWinContext::Draw(HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    HDC target = MapDC() != nullptr ? MapDC() : dc;
    const ViewRect flat =
        BeginPerspectiveFrame(transform_, {left, top, right, bottom}, perspective);
    if (transform_.IsTilted()) frameState = 3;
    frameCounts = {};
    GetLabelBoxBuffer().Clear();
    if (catalog.HasDocument()) {
        DrawCells(target, flat.left, flat.top, flat.right, flat.bottom);
    } else if (attachedCharts != nullptr && attachedCharts->presentation) {
        attachedCharts->presentation->Draw(target, flat.left, flat.top, flat.right, flat.bottom);
    }
    frameState = 0;
    return platform::TickCount();
}

ViewRect jWinContext::FlatFrameRect(const ViewRect& rect) {
    return BeginPerspectiveFrame(transform_, rect, perspective);
}

void jWinContext::DrawLayers(HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    Draw(dc, left, top, right, bottom);
    HDC target = MapDC() != nullptr ? MapDC() : dc;
    DrawRoadLayer(target, left, top, right, bottom);
    DrawMarks(target);
    DrawScaleBar(target, 5, -5, 8);
}

void jWinContext::DrawRoadEditLayer(HDC dc, i32 left, i32 top, i32 right, i32 bottom, u32 bits) {
    if (bits == 0 && GetTrafficJams().empty()) return;
    jCtxChart* routing = GetLoadedRoutingChart();
    auto* presentation =
        routing != nullptr ? dynamic_cast<jPresInform*>(routing->presentation.get()) : nullptr;
    if (presentation != nullptr) presentation->DrawRoadEdits(dc, {left, top, right, bottom}, bits);
}

std::unique_ptr<jWinContext::Buffer> jWinContext::MakeBuffer(HDC dc, i32 width, i32 height) {
    std::optional<platform::MemoryBitmap> bitmap =
        platform::CreateCompatibleBitmap(dc, width, height);
    if (!bitmap) return nullptr;
    std::unique_ptr<platform::DeviceContext> memory = platform::CreateCompatibleDC(dc);
    if (!memory) return nullptr;
    std::unique_ptr<Buffer> buffer(new (std::nothrow)
                                       Buffer{std::move(*bitmap), std::move(memory)});
    if (!buffer) return nullptr;
    buffer->dc->SelectBitmap(buffer->bitmap.Get());
    return buffer;
}

bool jWinContext::CreateBackBuffer(HDC dc, i32 width, i32 height) {
    if (map_) {
        if (width <= bufferWidth_ && height <= bufferHeight_) return true;
        FreeBackBuffer();
    }
    map_ = MakeBuffer(dc, width, height);
    if (!map_) {
        FreeBackBuffer();
        return false;
    }
    bufferWidth_ = static_cast<i16>(width);
    bufferHeight_ = static_cast<i16>(height);
    // Without the second buffer the map alone is used and copied straight to the window.
    overlay_ = MakeBuffer(dc, width, height);
    redraw = true;
    return true;
}

void jWinContext::FreeBackBuffer() {
    overlay_.reset();
    map_.reset();
    bufferWidth_ = bufferHeight_ = 0;
    redraw = true;
}

void jWinContext::Paint(HDC dc, const platform::Rect& rect) {
    if (!CreateBackBuffer(dc, rect.right, rect.bottom)) {
        platform::FillRect(dc, rect, background_);
        DrawLayers(dc, rect.left, rect.top, rect.right, rect.bottom);
        DrawOverlays(dc, rect.left, rect.top, rect.right, rect.bottom);
        ResetScroll();
        return;
    }
    if (redraw) {
        const WaitCursorScope wait;
        DrawMessage(dc, GetDrawingText());
        platform::FillRect(MapDC(), rect, background_);
        DrawLayers(dc, rect.left, rect.top, rect.right, rect.bottom);
        redraw = false;
    }
    HDC copy = OverlayDC() != nullptr ? OverlayDC() : dc;
    platform::BitBlt(copy, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                     MapDC(), rect.left, rect.top);
    DrawOverlays(dc, rect.left, rect.top, rect.right, rect.bottom);
    ResetScroll();
}

bool jWinContext::CopyOverlayToWindow(HDC dc, const platform::Rect& rect) const {
    if (dc == nullptr || OverlayDC() == nullptr) return false;
    return platform::BitBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                            OverlayDC(), rect.left, rect.top);
}

void jWinContext::DrawPositionCursor(HDC dc) {
    DrawPositionCross(dc, GetViewRect(), {scrollX, scrollY}, RoundToInt(PixelsPerPoint() * 30.0),
                      !menuMode);
}

}  // namespace mv::classic
