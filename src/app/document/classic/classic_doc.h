#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/dialogs/classic/frame_full_screen.h"
#include "app/document/classic/classic_traffic_worker.h"
#include "app/document/services/update_cycle.h"
#include "app/resources/string_table.h"
#include "app/settings/document_settings.h"
#include "app/settings_pages/classic/classic_settings_sheet.h"
#include "app/shell/notification_bubbles.h"
#include "app/view/classic/classic_app_context.h"
#include "app/view/command_key_codes.h"
#include "platform/device/power_notifications.h"
#include "platform/settings/settings_store.h"
#include "platform/widgets/menus/menu_command_states.h"

namespace mv::classic {

// The perspective of the perspective screen, which the P key also switches to.
inline constexpr f32 kPerspectiveOn = 0.2f;

// What the older document asks of the frame and the view around it. Each is optional; an unset
// one does nothing.
struct ClassicDocumentHooks {
    std::function<void()> invalidateViews;
    std::function<void()> postResume;
    std::function<void()> postTrackLogFailed;
    std::function<bool()> isFullScreen;
    std::function<void(bool on)> setFullScreen;
    // The view's timers.
    std::function<void(u32 id, u32 ms)> setTimer;
    std::function<void(u32 id)> killTimer;
    // The map's window, over which Find and the bookmarks open; none before the view is made.
    std::function<platform::Window*()> mapWindow;
    // The file the next "Open map..." opens; none when the dialog was cancelled.
    std::function<std::optional<std::filesystem::path>()> askMapFile;
};

// The older edition's document: its context and with it the whole context chain, the settings
// it keeps, the traffic worker and the update thread, and its commands. Both editions keep their
// settings in one store, and the close writes back what this one read, so that values only the
// other edition knows stay as they were.
class ClassicDoc {
    // First: the context's threads reach the frame through these until the context is gone.
    platform::SettingsStore& store_;
    ClassicDocumentHooks hooks_;

public:
    ClassicDoc(platform::SettingsStore& store, ClassicDocumentHooks hooks);
    // Waits up to 30000 ms for the update thread; the traffic worker stops before the context.
    ~ClassicDoc();
    ClassicDoc(const ClassicDoc&) = delete;
    ClassicDoc& operator=(const ClassicDoc&) = delete;

    // Reads the map to reopen, the road edits shown and whether the jams were applied.
    bool OnNewDocument();
    // Opens the map document at `path` with its routing chart and starts the receiver; false,
    // the document as it was, when it cannot be opened (its load result in `openResult`).
    bool OnOpenDocument(std::u16string_view path);
    // Writes every setting the document keeps and flushes the store.
    void OnCloseDocument();
    // Before the close: road edits not yet saved are offered to "user.upd"; false when the
    // user cancels the close.
    bool SaveModified();
    // The road edits written to the map's "user.upd" under the wait cursor, a failure told;
    // whether the file was written.
    bool WriteTrafficEdits();

    // The commands of the document (classic_doc_commands.cpp).
    static bool TakesCommand(u32 id);
    void OnCommand(u32 id);
    platform::CommandState CommandState(u32 id);
    // The view's timers: 27 applies the jams file, 33 runs the update check.
    void OnTimer(u32 id);
    // The operation a hardware key is given by the Buttons setting; none for other keys.
    std::optional<KeyOperation> KeyOperationOf(u32 key) const;
    // The command of an operation; 0 for Minimize, which is the view's.
    u32 KeyCommand(KeyOperation operation) const;

    // "Open map...": a map file asked for and opened.
    void OnFileOpen();
    // The Update command: a check now with its result told, the traffic worker woken.
    void OnCheckUpdates();
    // Before a paint: what the last background check brought reaches the map.
    void OnUpdateDone();
    void OnGps();
    void ShowPosition();
    // Write Track: the track log opened when it is closed and closed when it is open, and said.
    void OnWriteTrack();
    // The track log stopped on a failed write: "Cannot save" with its path.
    void OnTrackLogFailed();
    // Re-reads the road edits of the map's correction files into the routing chart.
    void ApplyRoadEdits();

    // A message box; on a system that brings the shell's bars back over it, a full-screen frame
    // is put in full screen again after it.
    i32 ShowMessage(std::u16string_view text, u32 flags);
    // ShowMessage with a string of the table; the map is drawn again when the frame was not
    // put back in full screen.
    i32 ShowMessageId(StringPair text, u32 flags);
    // The bookmarks dialog over the map window, `initial` (may be null) in its rename edit.
    void RunBookmarks(BookmarkNode* initial);
    // The route between the set ends after "Seeking...", its failure told; true when found.
    bool SeekRoute();

    platform::PowerNotifications power;
    AppContext context;
    // The settings the document keeps; the service's are the traffic worker's too.
    DocumentSettings settings;
    std::u16string mailServer;
    // The load result of the last OnOpenDocument, which the start tells when it fails.
    i32 openResult = 0;
    i32 mailPort = 110;
    i32 carControl = 0;
    bool jamsApplied = false;
    // When the jams timer next reads the jams file, as the About box tells it (hh x 10000 +
    // mm x 100 + ss; 0 when no timer runs or it fires a day or more ahead).
    u32 nextJamExpiry = 0;
    // The user edited roads since the last save.
    bool modified = false;
    std::u16string recentFile;
    // Systems before 5 bring the shell's bars back over a message box or a dialog.
    bool restoreFullScreen = false;
    NotificationBubbles bubbles;
    UpdateCycle updates{UpdateHost()};

    // No traffic worker runs, or it waits for its next turn.
    bool TrafficResting() const { return !traffic_ || traffic_->Resting(); }

private:
    bool HasComPort() const { return context.comPort != 0; }
    void RequestRedraw() { context.RequestRedraw(1); }
    // Shows or hides the road edits of display `bit` and draws the map again.
    void ToggleRoadEdits(u32 bit);
    AppContext::Hooks ContextHooks();
    UpdateCycleHost UpdateHost();
    UpdateCheckRequest UpdateRequest(bool interactive) const;
    // The update timer armed while the receiver's port is open, when updates are on.
    void OnComPortChanged(bool open);
    // Tells a failed interactive check: by voice when so set, else by a message.
    void TellUpdateFailure(i32 result);
    void TakeUpdateResult(u32 savedBits);
    // Applies the jams file of the open map; whether jams are shown after.
    bool ApplyJams();
    void ClearJams();
    // Reset's Yes: the jams dropped, the roads taken back to what the correction files say and
    // the route between the set ends made again.
    void DropRoadEdits();
    void StartTraffic();
    // Find, the bookmarks and the settings sheet: the dialogs the document runs.
    void RunDialog(u32 id);
    FrameFullScreen Frame() const { return {hooks_.isFullScreen, hooks_.setFullScreen}; }
    bool RestoresFullScreen() const { return restoreFullScreen && Frame().IsOn(); }

    std::unique_ptr<ClassicTrafficWorker> traffic_;
    // What the settings sheet works on: this document's context and settings.
    SettingsSheetHost sheet_{context, settings};
};

}  // namespace mv::classic
