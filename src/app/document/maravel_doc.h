#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/document/document_context.h"
#include "app/document/document_dialogs.h"
#include "app/document/services/traffic_worker_host.h"
#include "app/document/services/update_cycle.h"
#include "app/monitoring/monitoring_host.h"
#include "app/resources/string_table.h"
#include "app/settings/document_settings.h"
#include "app/shell/notification_bubbles.h"
#include "app/shell/sound_queue.h"
#include "platform/device/power_notifications.h"
#include "platform/widgets/menus/menu_command_states.h"

namespace mv {

// What the document asks of the parts of the program around it: the main frame, the jams and
// layers files, the menus, the network and the language packs. Each is optional; an unset one
// does nothing. Tests record them.
struct DocumentHooks {
    std::function<void()> updateMenuStates;
    std::function<void()> langManagerStartup;
    std::function<void()> monitoringLoadSettings;
    std::function<void()> monitoringSaveSettings;
    std::function<void()> shutdownSearchUi;
    std::function<bool()> isFullScreen;
    std::function<void(bool on)> setFullScreen;
    std::function<void(u32 command, bool checked)> checkToolbarButton;
    std::function<void(platform::Menu menu, platform::Point at)> trackPopupMenu;
    std::function<void()> bringToForeground;
    // The main window's title.
    std::function<void(std::u16string_view title)> setTitle;
};

// The document: the map context and, with it, the whole context chain, which lives and dies
// with it; the settings the document keeps; the commands of the document.
class MaravelView;

class MaravelDoc {
public:
    explicit MaravelDoc(DocumentHooks hooks = {});
    ~MaravelDoc();
    MaravelDoc(const MaravelDoc&) = delete;
    MaravelDoc& operator=(const MaravelDoc&) = delete;

    // The program started without a document: the atlas and the bookmarks are read.
    bool OnNewDocument();
    // Reads the atlas and the bookmarks that the program keeps apart from any map document.
    void ReadAtlasAndBookmarks();
    // Opens the map document at `path` as the document, keeping the view where the new map
    // overlaps it.
    bool OnOpenDocument(std::u16string_view path);
    // Loads the map document with its layers, or says why it could not; true when loaded.
    bool LoadMaps(std::u16string_view path);
    // Says why the map document at `path` did not open with load result `result`, in a box and
    // in the error log, and keeps it as the load error.
    void TellLoadFailure(std::u16string_view path, i32 result);
    // Whether the document may close: unsaved road edits are saved, dropped or keep it open.
    bool SaveModified();
    // Writes the road edits to the map's user edit file; false, told, when it cannot.
    bool WriteTrafficEdits();
    // Stops the workers, writes the view state and the settings.
    void OnCloseDocument();
    // Ends the threads of the shell once; later calls do nothing.
    void Stop();

    // A message box; its answer.
    i32 ShowMessage(std::u16string_view text, u32 flags);
    i32 ShowMessageId(StringPair text, u32 flags);

    // The document's share of the commands (document_commands.cpp).
    static bool TakesCommand(u32 id);
    void OnCommand(u32 id);
    // The menu item of one of the document's commands as its popup shows it.
    platform::CommandState CommandState(u32 id);
    // The main frame's full screen; off without a frame.
    bool IsFullScreen() const;
    // The main frame's full screen, repainted.
    void SetFullScreen(bool on) {
        if (hooks_.setFullScreen) hooks_.setFullScreen(on);
    }
    void OnGps();
    void ShowPosition();
    // The route between the set ends after "Seeking...", traced, its failure told; true when
    // found.
    bool SeekRoute(bool useStartCourse);
    // The route from the vehicle, calculated by the GPS thread with its next fix.
    void RequestRouteCalculation();
    // Opens the track log when closed and closes it when open, and says which.
    void OnWriteTrack();
    // The track log stopped on a failed write: "Cannot save" with its path.
    void OnTrackLogFailed();
    // The traffic worker's exchange, now.
    void WakeTraffic();

    // The full search and what its result asks for (search_results.cpp).
    void RunFullSearch();
    // The bookmarks dialog over `parent` (none: the main window), opened on `added` when a
    // bookmark was just made (none: null), and the route it asks for.
    void RunBookmarksDialog(platform::HWND parent, BookmarkNode* added);
    // Writes bookmarks.dat in the program folder; false, told, when it cannot.
    bool SaveBookmarks();
    // "Cannot save <path>" with the exclamation icon.
    void TellCannotSave(const std::filesystem::path& path);

    // The maps found on the device offered as the atlas; the one chosen is opened
    // (map_documents.cpp).
    void OnOpenMaps();
    // The main window's title: the open map's name from its Catalog.
    void ShowMapTitle();

    // Finishes the load of a map: its title on the main window, its style list files, the
    // layers file over its layers, its routing chart and the search's content; drawing on `dc`
    // (none: the screen) (maravel_doc_layers.cpp).
    void ApplyLayers(HDC dc);
    // From here until FinishLoad, a map's load leaves what the first screen does not show (the
    // routing chart, the search's content and the settings file's copy of the recent map) to
    // FinishLoad: the program's start shows its first map before it.
    void HoldLoadTail() { holdLoadTail_ = true; }
    // Does what the loads since HoldLoadTail left, in their order; later loads finish whole.
    void FinishLoad();
    // Reads the jams file of the open map and applies its records that have not expired; 1
    // when read and applied. `interactive` shows a version mismatch as a message, else as a
    // bubble once for the program's life (maravel_doc_jams.cpp).
    i32 ApplyJams(i32 interactive);
    // Drops the applied jams and gives the road graph back the state of the correction files;
    // `redraw` recalculates the route and repaints.
    void ClearJams(i32 redraw);
    // The Jams command: jams off when on, else on when the road edits are saved.
    void OnJams();
    // The Jams item: enabled while the road edits are saved, checked in jams mode.
    platform::CommandState JamsState() const;
    // A notification bubble of `text`; with none every bubble goes.
    void ShowNotification(std::optional<std::u16string_view> text);
    // The command bar's button of `command`.
    void CheckToolbarButton(u32 command, bool checked) {
        if (hooks_.checkToolbarButton) hooks_.checkToolbarButton(command, checked);
    }
    // Opens `menu` at the screen point `at`; its choice comes back as a command.
    void TrackPopupMenu(platform::Menu menu, platform::Point at) {
        if (hooks_.trackPopupMenu) hooks_.trackPopupMenu(std::move(menu), at);
    }
    // The update cycle (maravel_doc_updates.cpp): a background check on the update thread
    // (`interactive` 0), re-armed while the receiver runs, or an interactive one here and its
    // result; nothing while a background check runs.
    i32 StartUpdateTimer(i32 interactive);
    // One check on this thread, its failure told when `interactive`; its result.
    u32 RunUpdateCheck(i32 interactive);
    // Before a paint: what the last background check brought reaches the map.
    void OnUpdateDone();
    // The Update command: a check now, the traffic worker woken, the jams applied.
    void OnCheckUpdates();
    // The Update item: enabled with the traffic service set up and no check running.
    platform::CommandState UpdateState() const;
    // The receiver went silent: restarted when the settings ask for it and no exchange runs.
    void RestartGps();
    // The device woke from suspend: the slow-movement window and the guidance start again.
    void OnPowerResume();

    // Opens the map document at `path` and shows the whole map; the context's result (0 opened).
    // For tools and tests that want a map without the document's life around it.
    i32 Open(const std::filesystem::path& path, i32 width, i32 height);

    platform::PowerNotifications power;
    // Made before the context and gone after it, whose receiver threads announce into it.
    SoundQueue sounds;
    DocumentContext context;
    // Made after the context it reads and gone before it.
    CARIWorker traffic{*this};
    // The monitoring service: its host first, so that the client's worker ends before it goes.
    DocumentMonitoringHost monitoringHost{*this};
    MonitoringClient monitoring;
    // What the last failed load told the user.
    std::u16string loadError;
    // The road edits changed and are not saved.
    bool modified = false;
    // Time of day (hh x 10000 + mm x 100 + ss) at which the applied jams expire; 0 none.
    u32 nextJamExpiry = 0;
    // 1 when the device's system is older than version 5: a message box leaves full screen.
    bool restoreFullScreen = false;
    DocumentSettings settings;
    // The dialogs the commands run; the program's answer the script's queued lines.
    DocumentDialogs dialogs;
    NotificationBubbles bubbles;
    UpdateCycle updates{UpdateHost()};
    // The view of the document, which owns its timers; none before it is made.
    MaravelView* view = nullptr;

private:
    bool HasComPort() const { return context.comPort != 0; }
    void RequestRedraw() { context.RequestRedraw(1); }

    // The route again over the jams just applied or dropped: left to the next fix while the
    // receiver runs.
    void RecalculateRouteOverJams();
    UpdateCycleHost UpdateHost();
    // An update check of the open map with the document's settings.
    UpdateCheckRequest UpdateRequest(bool interactive) const;
    // Kills the jams timer and forgets its due time.
    void StopJamsTimer();

    DocumentHooks hooks_;
    bool closed_ = false;
    bool holdLoadTail_ = false;
    bool routingAndContentHeld_ = false;
    bool recentFileFlushHeld_ = false;
    // The warn-on-update-error setting as the update thread reads it.
    std::atomic<bool> updateWarnsByVoice_{false};
};

// The document of the running program; none before it is made.
MaravelDoc* GetActiveDoc();
AppContext& GetAppContext();

}  // namespace mv
