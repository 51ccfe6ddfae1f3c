#include "app/document/document_search_host.h"

#include <memory>

#include "app/shell/ui_code_page.h"
#include "app/view/app_context.h"
#include "core/draw/view/tilted_view.h"

namespace mv {
namespace {

constexpr i32 kVehicleFixValid = 0;

std::unique_ptr<DocumentSearchHost>& InstalledDocumentHost() {
    static std::unique_ptr<DocumentSearchHost> host;
    return host;
}

}  // namespace

DocumentSearchHost::DocumentSearchHost(AppContext& context) : app_(context) {
    SetContext(&context);
    SetCodePage(static_cast<u32>(UiCodePage()));
}

bool DocumentSearchHost::IsGpsOn() const {
    return app_.GetGpsState() != 0;
}

bool DocumentSearchHost::IsPerspectiveScreen() const {
    return app_.screenMode != 0;
}

bool DocumentSearchHost::IsNightPaletteOn() const {
    return app_.GetNightPalette();
}

bool DocumentSearchHost::AreJamsShown() const {
    return app_.jamsShown;
}

bool DocumentSearchHost::GetReferencePoint(ReferencePoint& point) const {
    if (GetMapCatalog() == nullptr) return false;
    if (app_.GetVehiclePosition(&point.position, &point.course, &point.speed)) return true;
    if (app_.IsPerspective()) {
        const ViewRect view = app_.GetViewRect();
        IntPoint ground;
        GeoPoint geo;
        if (PerspectiveUnprojectInt((view.left + view.right) / 2, view.bottom, ground.x,
                                    ground.y) &&
            app_.ScreenToGeo(ground.x, ground.y, geo)) {
            point = ReferencePoint{geo};
            return true;
        }
    }
    return SearchHost::GetReferencePoint(point);
}

void DocumentSearchHost::RedrawMap(i32 flag) {
    app_.RequestRedraw(flag);
}

void DocumentSearchHost::SetRouteStartPoint(f64 latitude, f64 longitude, f64 course) {
    if (app_.GetGpsState() != 0 && app_.GetFixState() == kVehicleFixValid) return;
    app_.SetRouteStart(latitude, longitude, course);
}

void DocumentSearchHost::SetRouteFinishPoint(f64 latitude, f64 longitude) {
    app_.SetRouteFinish(latitude, longitude);
}

void InstallDocumentSearchHost(AppContext& context) {
    std::unique_ptr<DocumentSearchHost>& host = InstalledDocumentHost();
    host = std::make_unique<DocumentSearchHost>(context);
    SearchHost::Install(host.get());
}

void RemoveDocumentSearchHost(const AppContext& context) {
    std::unique_ptr<DocumentSearchHost>& host = InstalledDocumentHost();
    if (host == nullptr || host->Context() != &context) return;
    SearchHost::Install(nullptr);
    host.reset();
}

}  // namespace mv
