#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "core/draw/context/draw_context.h"
#include "core/window/power_thread.h"
#include "core/window/rubber_band.h"
#include "core/window/wait_cursor.h"
#include "platform/draw/device_context.h"
#include "platform/locks/critical_section.h"
#include "platform/threads/thread.h"

namespace mv {

namespace platform {
class PowerNotifications;
}

// Rewrites a display text for the interface's language into `out`, at most `capacity` units;
// false when it does not fit.
using DisplayTransliteration =
    std::function<bool(std::u16string_view text, std::u16string& out, std::size_t capacity)>;

// The link of the context chain that knows the device: the map and overlay buffers and the
// paint of a frame, the five context locks that the threads share, the power-notification
// thread, and the device services the drawing context leaves open.
class jWinContext : public jDrawContext {
public:
    // Power messages come from `power`, which must outlive the context; they are heard once
    // StartPowerThread has been called.
    explicit jWinContext(platform::PowerNotifications& power);
    // Stops the power thread (when StopPowerThread has not) before the locks and buffers go.
    ~jWinContext() override;

    // The map with its furniture into the map buffer (or `dc` without one); the furniture goes
    // over the copied picture instead when FurnitureOverPicture says so and there is an overlay
    // buffer.
    virtual void DrawLayers(HDC dc, i32 left, i32 top, i32 right, i32 bottom);
    // What lies over the copied map, into the overlay buffer (or `dc` without one): the furniture
    // when it is not in the picture, then the route flags.
    virtual void DrawOverlays(HDC dc, i32 left, i32 top, i32 right, i32 bottom);
    // Marks, touch buttons, scale bar and what a derived context adds.
    virtual void DrawFurniture(HDC dc, i32 left, i32 top, i32 right, i32 bottom);
    // Whether the furniture stays out of the map picture, so that a scrolled picture does not
    // carry it along.
    virtual bool FurnitureOverPicture() const { return false; }
    // The DC the furniture goes on in DrawOverlays, or null when it went into the picture.
    HDC FurnitureOverlayDC() const { return FurnitureOverPicture() ? overlayDC_ : nullptr; }
    // None here: the program's context has them.
    virtual void DrawTouchButtons(HDC, i32 /*left*/, i32 /*top*/, i32 /*right*/, i32 /*bottom*/) {}
    // The route's start and finish flags, unless the routing cell draws a route with its own.
    void DrawRouteFlags(HDC dc, i32 left, i32 top, i32 right, i32 bottom);
    // One frame into the window's device context.
    virtual void Paint(HDC dc, const platform::Rect& rect);
    // One network exchange at a time.
    virtual bool SetNetworkBusy(bool busy);
    // Called on the power thread for every resume from suspend; it must return promptly.
    virtual void OnPowerResume() {}
    // Starts the power thread, which calls OnPowerResume from then on. The class that is made
    // calls it once it is whole: a resume that came while a derived class was being built would
    // otherwise reach a half-made object. Resumes posted since the context was made are not
    // lost. Later calls do nothing.
    void StartPowerThread() { powerThread_.Start(); }
    // Ends the power notifications (PowerThread::Stop). A class that overrides OnPowerResume
    // calls this in its destructor, before its own members go.
    bool StopPowerThread(std::chrono::milliseconds timeout = std::chrono::milliseconds(5000)) {
        return powerThread_.Stop(timeout);
    }

    // The map buffer stretched as the view would look zoomed by `factor` (above 1 zooms in),
    // anchored at the bottom in perspective. False, drawing nothing, for a factor outside
    // 0.05..20, a zoom beyond the scale limits, no map buffer or nothing left to draw.
    bool PreviewZoom(HDC dc, f64 factor);
    u32 GetTickCount() override;
    bool GetNightPalette() override { return Palette().night; }
    jPresentation* CreateInformPresentation(jCtxChart& chart) override;
    bool LockCharts(bool enter) override { return platform::EnterOrLeave(chartsSection_, enter); }
    bool LockView(bool enter) override { return platform::EnterOrLeave(viewSection_, enter); }
    bool LockPosition(bool enter) override {
        return platform::EnterOrLeave(positionSection_, enter);
    }
    bool LockTransits(bool enter) override {
        return platform::EnterOrLeave(transitsSection_, enter);
    }
    // The message bubble: a progress text centred a quarter down the view.
    void DrawMessage(HDC dc, std::u16string_view text) override;
    // Map texts for display: transliterated unless the interface speaks the map's language.
    std::u16string ConvertDisplayText(std::u16string_view text) override;
    // The transliteration of the language packs, which the program gives the context; without
    // one map texts are shown as the map spells them.
    void SetDisplayTransliteration(DisplayTransliteration transliteration) {
        transliteration_ = std::move(transliteration);
    }
    void DrawCrossHair(HDC dc) override;
    ColourRef MakeColour(i32 red, i32 green, i32 blue) override;
    void SplitColour(ColourRef colour, i32& red, i32& green, i32& blue) override;
    ColourRef SetDCTextColour(HDC dc, ColourRef colour) override;
    ColourRef GetDCTextColour(HDC dc) override;

    // Makes the map and overlay buffers at least this large; they never shrink. A size of 0 or
    // less, or beyond what a canvas can be, drops the buffers so that the paint draws straight
    // into the window. True when at least the map buffer exists.
    bool PrepareBuffers(HDC dc, i32 width, i32 height);
    void SetMovingScheme(bool on);
    // Hands the atlas its documents: at most the first 256 paths (SelectMapDocuments).
    i32 SelectDocuments(HDC dc, std::span<const std::filesystem::path> paths);

    HDC MapDC() const { return mapDC_; }
    HDC OverlayDC() const { return overlayDC_; }
    i16 BufferWidth() const { return bufferWidth_; }
    i16 BufferHeight() const { return bufferHeight_; }

    // Seconds since 1970-01-01 of the local time, as edge transits and jam reports are stamped.
    static u32 CurrentLocalTime();

    u8 no1PixLine = 0;

protected:
    HDC MapBufferDC() const override { return mapDC_; }
    ColourRef BackgroundColour() const override { return Palette().background; }

private:
    void DestroyBuffers();

    platform::CriticalSection chartsSection_;
    platform::CriticalSection positionSection_;
    platform::CriticalSection viewSection_;
    platform::CriticalSection transitsSection_;
    platform::CriticalSection networkSection_;
    HDC mapDC_ = nullptr;
    HDC overlayDC_ = nullptr;
    i16 bufferWidth_ = 0;
    i16 bufferHeight_ = 0;
    PowerThread powerThread_;
    DisplayTransliteration transliteration_;
};

}  // namespace mv
