// The paint entry of the program: what a finished update left to do, the atlas map the GPS
// thread chose, then the frame, in less detail while slow frames would hold up a followed drive.
#include "app/document/maravel_doc.h"
#include "app/resources/command_ids.h"
#include "app/view/app_context.h"
#include "app/view/maravel_view.h"
#include "platform/text/text.h"

namespace mv {
namespace {

// A frame this slow or slower, while following a running receiver, makes the next one lighter.
constexpr u32 kSlowFrameMs = 1000;

}  // namespace

void AppContext::Paint(HDC dc, const platform::Rect& rect) {
    if (document != nullptr) {
        document->OnUpdateDone();
        SwitchToChosenAtlasMap();
    }
    const bool saved = fullDetail_;
    fullDetail_ = !(lastRedrawTime.load() >= kSlowFrameMs && followGps && GetGpsState() != 0);
    jGPSContext::Paint(dc, rect);
    fullDetail_ = saved;
}

void AppContext::SwitchToChosenAtlasMap() {
    const i32 chosen = coverage.chosen.load();
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= coverage.entries.size()) return;
    const bool zoomed = autoZoom;
    const bool jams = jamsShown;
    SetAutoZoom(false);
    // The GPS thread takes no fix while the maps change under it.
    navigation.mapSwitching = true;
    coverage.chosen = -1;
    const std::u16string path = platform::Utf8ToUtf16(coverage.entries[chosen].path.string());
    const bool loaded = document->LoadMaps(path);
    document->nextJamExpiry = 0;
    if (document->view != nullptr) document->view->jamsDue = 0;
    ClearTrafficJams();
    if (loaded) {
        if (roadEditBits != 0 && LoadRoutingChart() == nullptr) SetRoadEditDisplay(0);
        if (jams) document->ApplyJams(0);
    }
    navigation.mapSwitching = false;
    if (zoomed) SetAutoZoom(true);
}

void AppContext::SetFollowGps(bool on, i32 passedOn) {
    jGPSContext::SetFollowGps(on, passedOn);
    if (document != nullptr) document->CheckToolbarButton(kCommandPosition, followGps);
}

}  // namespace mv
