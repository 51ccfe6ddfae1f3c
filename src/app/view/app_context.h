#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/document/files/track_log.h"
#include "app/resources/string_table.h"
#include "core/gps/gps_context.h"
#include "net/traffic_worker.h"
#include "platform/files/program_folder.h"
#include "platform/window/window.h"

namespace mv {

class MaravelDoc;
class SoundQueue;

// Posted to the main window by the engine's workers, handled there on the user-interface thread.
inline constexpr u32 kWmAskSendJam = 1025;  // wParam the road edge, lParam the chart's load
inline constexpr u32 kWmPowerResumed = 1026;
inline constexpr u32 kWmGpsTimeout = 1027;
inline constexpr u32 kWmTrackLogFailed = 1028;

// The most derived context: what the shell gives the engine. It lives and dies with the
// document that embeds it.
class AppContext final : public jGPSContext, public ARIClient::TrafficContext {
public:
    explicit AppContext(platform::PowerNotifications& power);
    // The receiver first: its threads call this class's overrides until they have stopped.
    ~AppContext() override;

    // Busy texts: each view change that happened leaves its text for the next drawing.
    bool StepBack() override;
    bool ZoomToScreenRect(i32 x1, i32 y1, i32 x2, i32 y2, f64 factor) override;
    bool MoveLeft() override;
    bool MoveUp() override;
    bool MoveRight() override;
    bool MoveDown() override;
    // In menu mode the map popup menu at the view's top left corner instead of a move.
    bool OnRightKey(i32 pressCode, i32 unused) override;
    // In menu mode a point, where the cross-hair was, opens the view's context menu there.
    bool OnActionKey(i32 x, i32 y) override;
    bool ZoomIn() override;
    bool ZoomOut() override;
    bool MoveToScreenPoint(i32 x, i32 y) override;
    // The pending busy text, once; empty when there is none.
    std::u16string_view GetDrawingText() override;
    std::u16string_view GetSeekingText() override;
    std::u16string_view GetIndexingText() override;
    std::u16string_view GetScanningText() override;
    std::u16string_view GetLoadingText() override;

    bool IsFullDetail() override;
    // The traffic worker's view of the context.
    u16 GetSendTrafficPeriod() const override { return sendTrafficPeriod; }
    bool SetNetworkBusy(bool busy) override { return jGPSContext::SetNetworkBusy(busy); }
    std::optional<std::vector<ARIClient::TransitRecord>> TakeEdgeTransits() override;
    void KeepJamReports(const std::vector<ARIClient::TransitRecord>& reports) override;
    // Offers to send a jam report from the main window; 1.
    i32 OnSlowMovement(i32 edge) override;
    // The product's and the user's road edits over the routing chart just loaded.
    void OnRoutingChartLoaded() override;
    // Any thread: marks the map for drawing again (a nonzero argument) and invalidates the view.
    // 0 does nothing while a scroll is in progress.
    void RequestRedraw(i32 argument) override;
    // Opens the map and, when it opened, names its correction files and takes their date. A map
    // whose detail cells are of a coordinate system this edition does not read is refused: 5.
    i32 OpenDocument(std::u16string_view path) override;
    // Without a DC, on the view's window.
    void DrawMessage(HDC dc, std::u16string_view text) override;
    // The map, then the road edits in the picture.
    void Draw(HDC dc, i32 left, i32 top, i32 right, i32 bottom) override;
    // The touch buttons stay where their tap zones are while the picture is dragged.
    bool FurnitureOverPicture() const override { return true; }
    // Over the picture (into the overlay buffer when there is one): the furniture, the
    // highlighted line once, the route flags and the monitored tracks.
    void DrawOverlays(HDC dc, i32 left, i32 top, i32 right, i32 bottom) override;
    // The on-screen touch buttons at the edges of the rectangle, where their tap zones are.
    void DrawTouchButtons(HDC dc, i32 left, i32 top, i32 right, i32 bottom) override;
    // An arrow outline with its tip at (x, y): head half-width a and depth c, shaft half-width b
    // and length d; positive c and d point it up.
    static void DrawArrow(HDC dc, i32 x, i32 y, i32 a, i32 b, i32 c, i32 d);
    // The monitored targets' tracks; filled by the monitoring client.
    std::function<void(HDC dc, i32 left, i32 top, i32 right, i32 bottom)> drawTracks;
    // The finish, stored in the program's settings for the next start.
    bool SetRouteFinish(f64 latitude, f64 longitude) override;
    // Traced, whoever asks: the view, the document or the GPS thread's reroutes.
    bool CalculateRouteToFinish(bool useStartCourse) override;
    // The port with the backlight held and the update cycle started; its closing lets both go.
    bool OpenComPort() override;
    i32 CloseComPort() override;
    // One read step of the COM-port thread, keeping the device awake.
    bool ReadGpsData() override;
    // The frame, after what a finished update left to do and a change to the atlas map that the
    // GPS thread chose.
    void Paint(HDC dc, const platform::Rect& rect) override;
    // The Show Position button of the command bar shows the following.
    void SetFollowGps(bool on, i32 passedOn) override;
    void OnPowerResume() override;
    void OnGpsDataTimeout() override;
    // The track log's marks of the receiver's start and stop, and the GPS thread's processed
    // position of each fix, with or without a position of its own.
    void OnGpsStarted() override;
    void OnGpsStopped(i32 argument) override;
    void OnTrackPoint() override;
    virtual void SetNightPalette(bool on);

    // Queues the word's recording, "Voice/<word>.ru.wav" under the user interface's code page
    // 1251 and ".en.wav" otherwise, for the sound thread, which `moreFollow` false starts; it
    // never plays here.
    void PlayVoicePrompt(std::string_view word, bool moreFollow) override;

    // Where the voice prompts go, none when null; the document sets it before any thread runs.
    SoundQueue* soundQueue = nullptr;
    // The recorded prompts, found once: the GPS thread should not ask the system for the
    // program's path at every word.
    const std::filesystem::path voiceFolder = platform::ShippedPath("Voice");

    // The tap zones' and touch buttons' margin (0) and side in pixels; the pixels per point.
    f64 GetTapZoneSize(i32& margin, i32& size) const;
    // Ends the stylus's zoom rectangle at (x, y): true without one, else whether it was larger
    // than its minimum.
    bool EndRubberBand(i32 x, i32 y);
    // Leaves the busy text of `text` for the next drawing.
    void LeaveBusyText(StringPair text) { pendingTextId_ = LocalisedId(text); }

    // `on` opens the track log, "gps.log" in the program folder or else at the device's root,
    // when it is closed; false closes it when it is open.
    void WriteTrackMark(bool on);
    bool TrackLogOpen() const { return trackLog_.IsOpen(); }
    // The path of the track log that stopped on a failed write, once; on the user-interface
    // thread, after kWmTrackLogFailed.
    std::optional<std::filesystem::path> TakeTrackLogFailure() {
        return trackLog_.TakeWriteFailure();
    }
    // Closes the track log without a mark, keeping every line written: the program ends.
    void ReleaseTrackLog() { trackLog_.Release(); }
    // The user's correction file of the open map; empty while none is open.
    const std::u16string& UserEditPath() const { return userEditPath_; }
    // The routing chart's load count, which a jam prompt carries instead of the chart's address:
    // a later chart may live at the same address.
    u32 RoutingChartGeneration() const { return routingChartGeneration_.load(); }

    MaravelDoc* document = nullptr;
    // The window the redraw requests invalidate; none before the view is made.
    std::atomic<HWND> viewWindow{nullptr};
    // The on-screen buttons (TouchButtons bits).
    u32 touchButtons = 252;
    // A line of the routing chart drawn highlighted on the next paint only; 0 none.
    i32 highlightLine = 0;

private:
    // Leaves the busy text of `pair` when `changed`; `changed`.
    bool NoteBusy(bool changed, StringPair pair);
    static std::u16string_view LoadText(u32 id, std::u16string_view fallback);
    // The path of the product's correction file beside the map, and in the program folder.
    std::u16string ProductEditPath() const;
    // The highlight line of the routing chart in red.
    void DrawHighlightLine(HDC dc);
    // Loads the atlas map that the GPS thread chose, keeping auto-zoom and the jams shown.
    void SwitchToChosenAtlasMap();
    // Posts to the main window, on which worker thread ever.
    void PostToMainWindow(u32 message, i64 wParam, i64 lParam);

    std::atomic<u32> pendingTextId_{0};
    // The GPS thread writes most lines and must never wait on a message box: a failure is posted.
    TrackLog trackLog_{ProcessTrackHistory(),
                       [this] { PostToMainWindow(kWmTrackLogFailed, 0, 0); }};
    bool fullDetail_ = true;
    std::u16string userEditPath_;
    std::atomic<u32> routingChartGeneration_{0};

    // The program's settings into the context; without a program store it keeps its values.
    void ReadSettings();
};

}  // namespace mv
