#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/document/files/track_log.h"
#include "app/shell/classic/voice_prompts.h"
#include "classic/gps/gps_context.h"
#include "classic/panels/touch_buttons.h"
#include "platform/device/power_notifications.h"

namespace mv::classic {

// The message the power thread's resume posts to the main window.
inline constexpr u32 kWmPowerResumed = 1026;
// The message the track log's failed write posts to the main window.
inline constexpr u32 kWmTrackLogFailed = 1028;

// The older edition's most derived context, the one its document holds: the GPS context with
// the settings it starts from, the redraws and the resume passed to the shell, the finish kept
// in the settings and the prompts played on the calling thread.
class AppContext final : public jGPSContext {
public:
    // What the context asks of the shell around it; an unset one does nothing.
    struct Hooks {
        // Invalidates the document's views.
        std::function<void()> invalidateViews;
        // Posts the resume message to the main window.
        std::function<void()> postResume;
        // Posts the track log's failure to the main window, from the thread whose write failed.
        std::function<void()> postTrackLogFailed;
        // Applies the road-edit files to the routing chart just loaded.
        std::function<void()> applyRoadEdits;
        // The main frame covers the whole screen.
        std::function<bool()> isFullScreen;
        // The receiver's port was opened (true) or closed (false).
        std::function<void(bool open)> comPortChanged;
    };

    // Reads the context's settings from the program's store, when there is one; the power thread
    // starts once the context is whole.
    AppContext(platform::PowerNotifications& power, std::unique_ptr<PromptSound> sound,
               Hooks hooks = {});
    ~AppContext() override;

    // The base's, traced as "open "PATH" R".
    i32 OpenDocument(std::u16string_view path) override;
    // The base's paint, then the overlay buffer copied to the window.
    void Paint(HDC dc, const platform::Rect& rect) override;
    void RequestRedraw(i32 argument) override;
    void OnPowerResume() override;
    void OnRoutingChartLoaded() override;
    // The road edits of the display bits, then the touch buttons over the map.
    void DrawRoadLayer(HDC dc, i32 left, i32 top, i32 right, i32 bottom) override;
    i32 OpenComPort() override;
    i32 CloseComPort() override;
    // What the touch buttons show and hit-test in the view's client rectangle now.
    TouchButtonState TouchButtonsNow() const;
    // After a resume posted to the main window: the routing chart's guidance starts again.
    void ResumeGuidance();
    i32 GetDeviceLineMode() override { return deviceLineMode; }
    // The base's finish, kept in the settings too.
    i32 SetRouteFinish(f64 latitude, f64 longitude) override;
    // Traces every route the guidance makes: "route found steps S length M" or "route failed".
    void OnRouteCalculated(i32 candidate, bool made) override;
    // `name`'s wave file, shipped with the program; `wait` returns once it has sounded.
    void PlayVoicePrompt(std::string_view name, bool wait) override;
    // Attaches every searchable cell of the document, so that Find sees all of them.
    bool LoadDocumentCells() override;
    // The track log's marks of the receiver's start and stop, and each fix the guidance took,
    // on the GPS thread.
    void OnGpsStarted() override { trackLog_.GpsStarted(); }
    void OnTrackPoint() override;
    void OnGpsStopped() override { trackLog_.GpsStopped(); }
    // `on` opens the track log, "gps.log" in the program folder or else at the device's root,
    // with its mark; off closes it with its mark.
    void WriteTrackMark(bool on) { trackLog_.Switch(on); }
    bool TrackLogOpen() const { return trackLog_.IsOpen(); }
    // The path of the track log that could not be opened or stopped on a failed write, once.
    std::optional<std::filesystem::path> TakeTrackLogFailure() {
        return trackLog_.TakeWriteFailure();
    }
    // Closes the track log without a mark, keeping every line written: the program ends.
    void ReleaseTrackLog() { trackLog_.Release(); }

    // The context's settings that the engine does not keep itself.
    u32 touchButtons = 252;
    // Road edits shown: 1 one-way roads, 2 forbidden turns, 4 speed classes.
    u32 roadEditBits = 0;
    u8 screenMode = 0;
    bool nmeaLog = false;
    bool waitCursor = false;
    i32 deviceLineMode = 0;

private:
    Hooks hooks_;
    VoicePrompts prompts_;
    // The GPS thread writes most lines and must never wait on a message box: a failure is posted.
    TrackLog trackLog_{ProcessTrackHistory(), [this] {
                           if (hooks_.postTrackLogFailed) hooks_.postTrackLogFailed();
                       }};
};

}  // namespace mv::classic
