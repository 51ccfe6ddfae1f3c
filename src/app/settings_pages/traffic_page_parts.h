#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "app/settings/document_settings.h"
#include "platform/widgets/dialogs/dialog_box.h"

namespace mv {

// The Traffic Service page's controls, in either edition: the document's login, update period
// and switches, the traffic period and whether slow passages are reported.
void InitTrafficControls(platform::Dialog& page, const DocumentSettings& settings, u16 sendPeriod,
                         bool jamSuspicion);
// The traffic period chosen: the update list and the jams box follow it; false for any other
// command.
bool HandleTrafficCommand(platform::Dialog& page, u32 command);

// What the user left on the page that the edition applies itself; a list without a selection
// keeps its stored value.
struct TrafficPageChoice {
    std::optional<u16> sendPeriod;
    std::optional<u16> updatePeriod;
    bool jamSuspicion = false;
};

// The page's OK into the document's login, password and switches; none, with the message shown
// through `showStop`, when the login and password do not fit the stored value.
std::optional<TrafficPageChoice> ReadTrafficControls(
    platform::Dialog& page, DocumentSettings& settings,
    const std::function<void(std::u16string_view)>& showStop);

}  // namespace mv
