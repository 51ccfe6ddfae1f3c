#include "app/view/app_context.h"

#include "app/view/map_popup_menu.h"

#include <functional>

#include "app/document/maravel_doc.h"
#include "app/document/road_edits/edit_file_path.h"
#include "app/shell/trace.h"
#include "app/view/maravel_view.h"
#include "core/map/cells/chart.h"
#include "core/map/context/map_catalog.h"
#include "core/route/correction_files.h"
#include "platform/text/text.h"
#include "ui/lang/lang_manager.h"

namespace mv {
AppContext::AppContext(platform::PowerNotifications& power) : jGPSContext(power) {
    SetDisplayTransliteration(
        std::bind_front(&LangManager::Transliterate, &LangManager::Instance()));
    ReadSettings();
    StartPowerThread();
}

AppContext::~AppContext() {
    ShutDownReceiver();
    StopPowerThread();
}

bool AppContext::IsFullDetail() {
    return fullDetail_ && jGPSContext::IsFullDetail();
}

void AppContext::RequestRedraw(i32 argument) {
    if (argument == 0 && GetScrollOffset(nullptr, nullptr)) return;
    if (argument != 0) redraw = true;
    if (const HWND window = viewWindow.load()) window->Invalidate();
}

void AppContext::PostToMainWindow(u32 message, i64 wParam, i64 lParam) {
    const HWND window = viewWindow.load();
    if (window == nullptr) return;
    Trace("post " + std::to_string(message) + ' ' + std::to_string(wParam) + ' ' +
          std::to_string(lParam));
    window->GetDisplay().PostMessage(message, wParam, lParam);
}

i32 AppContext::OnSlowMovement(i32 edge) {
    PostToMainWindow(kWmAskSendJam, edge,
                     GetLoadedRoutingChart() != nullptr ? RoutingChartGeneration() : 0);
    return 1;
}

void AppContext::OnPowerResume() {
    PostToMainWindow(kWmPowerResumed, 0, 0);
}

void AppContext::OnGpsDataTimeout() {
    PostToMainWindow(kWmGpsTimeout, 0, 0);
}

void AppContext::SetNightPalette(bool on) {
    SetNightMode(on);
}

bool AppContext::OnRightKey(i32 pressCode, i32 unused) {
    if (!menuMode) return jGPSContext::OnRightKey(pressCode, unused);
    const HWND view = viewWindow.load();
    if (document == nullptr || view == nullptr) return false;
    const MapMenuState state{
        .routeEnd = GetRouteStart(nullptr) || GetRouteFinish(nullptr),
        .trafficEdits = document->modified && GetLoadedRoutingChart() != nullptr,
        .roadEditBits = roadEditBits,
        .rotated = Projection().RotationDeg() != 0,
        .bookmarks = !bookmarks.empty(),
    };
    const platform::Rect onScreen = view->ScreenRect();
    document->TrackPopupMenu(MapPopupMenu(state), platform::Point{onScreen.left, onScreen.top});
    return false;
}

bool AppContext::OnActionKey(i32 x, i32 y) {
    const bool point = x != kShortPress && x != kLongPress;
    if (!menuMode || !point) return jGPSContext::OnActionKey(x, y);
    if (document != nullptr && document->view != nullptr) document->view->ShowContextMenu(x, y);
    return false;
}

void AppContext::DrawMessage(HDC dc, std::u16string_view text) {
    if (text.empty()) return;
    if (dc != nullptr) {
        jGPSContext::DrawMessage(dc, text);
        return;
    }
    const std::unique_ptr<platform::DeviceContext> windowDC = platform::GetDC(viewWindow.load());
    jGPSContext::DrawMessage(windowDC.get(), text);
}

i32 AppContext::OpenDocument(std::u16string_view path) {
    // Its Catalog would read, but not its cells: the map would open empty, as if it were a map of
    // nothing, and stay the one reopened. The tools still read what they can of it.
    const i32 result = MapCatalog::FirstCellHasForeignSystem(platform::PathFromText(path))
                           ? static_cast<i32>(kChartUnsupportedProjection)
                           : jGPSContext::OpenDocument(path);
    Trace("open " + TraceQuoted(path) + ' ' + std::to_string(result));
    if (result != 0) {
        userEditPath_.clear();
        return result;
    }
    userEditPath_ = EditFilePath(path, kUserEditName);
    const std::u16string product = ProductEditPath();
    i64 date = ReadUpdateFileStamp(catalog.version, platform::PathFromText(product));
    if (date == 0) date = ReadUpdateFileStamp(catalog.version, InProgramFolder(product));
    if (date > 0) catalog.correctionDate = static_cast<i32>(date);
    return result;
}

std::u16string AppContext::ProductEditPath() const {
    return EditFilePath(GetDocumentPath(), kProductEditName);
}

void AppContext::OnRoutingChartLoaded() {
    routingChartGeneration_.fetch_add(1);
    // Named again: the chart may load while the document opens.
    const i64 date = LoadMapRoadEdits(*this, GetDocumentPath());
    if (date > 0) catalog.correctionDate = static_cast<i32>(date);
}

}  // namespace mv
