#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "app/dialogs/classic/frame_full_screen.h"
#include "app/settings/document_settings.h"
#include "platform/settings/settings_store.h"
#include "platform/widgets/dialogs/property_sheet.h"

namespace mv::classic {

class AppContext;

// Values of the settings file that the older engine does not use; its Router and Traffic Service
// pages show them as stored and store what the user leaves.
struct KeptPageSettings {
    bool showSpeed = false;
    // "NavPanStyle", 1 or 2.
    i32 panelStyle = 1;
    bool jamSuspicion = false;
};

// What the older edition's settings sheet works on, and what it asks of the document around it.
struct SettingsSheetHost {
    SettingsSheetHost(AppContext& of, DocumentSettings& with) : context(of), settings(with) {}

    AppContext& context;
    DocumentSettings& settings;
    KeptPageSettings kept;
    // Shows a message with the stop icon; unset shows nothing.
    std::function<void(std::u16string_view)> showStop;
    // Tells that a file could not be written; unset tells nothing.
    std::function<void(const std::filesystem::path&)> tellCannotSave;
    // Starts the traffic worker again after a new traffic period or login; unset does nothing.
    std::function<void()> restartTraffic;
    // Seeks the route between the set ends after a new route type, "Seeking..." shown and a
    // failure told; unset seeks nothing.
    std::function<void()> seekRoute;
};

// The values that the sheet shows and neither the older context nor the document's own reading
// holds, as stored: the button mode, the warning time and the kept ones.
void ReadClassicSheetSettings(const platform::SettingsStore& store, SettingsSheetHost& host);

// The Settings command of the older edition: the sheet "Settings" ("Настройки") with the pages
// GPS, Traffic Service, Control, View and Router, opened on the page last closed with OK;
// whichever button closed it, what the pages show is written to the program's settings and the
// map redrawn. A full-screen `frame` leaves full screen while the sheet is open.
void RunClassicSettingsSheet(SettingsSheetHost& host, const FrameFullScreen& frame = {});

// The pages, in the sheet's order, each in the user interface's language.
platform::PropertyPage ClassicGpsPage(SettingsSheetHost& host);
platform::PropertyPage ClassicTrafficPage(SettingsSheetHost& host);
platform::PropertyPage ClassicControlPage(SettingsSheetHost& host);
platform::PropertyPage ClassicViewPage(SettingsSheetHost& host);
platform::PropertyPage ClassicRouterPage(SettingsSheetHost& host);

// Writes every value the sheet shows, then flushes; whether the file was written. Other values
// of the file stay as they are.
bool SaveClassicSheetSettings(platform::SettingsStore& store, const SettingsSheetHost& host);

}  // namespace mv::classic
