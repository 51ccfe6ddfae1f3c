#include "app/dialogs/classic/find_command.h"

#include <memory>

#include "app/dialogs/classic/find_dialog.h"
#include "app/resources/classic/find_templates.h"
#include "app/resources/string_table.h"
#include "app/shell/ui_code_page.h"
#include "app/view/classic/classic_app_context.h"
#include "classic/find/find_centre.h"
#include "platform/widgets/dialogs/message_box.h"

namespace mv::classic {
namespace {

// How much room a zoom to an extent leaves around it.
constexpr f64 kFindZoomFactor = 1.2;

// Seeks the route once both ends are set, telling the user when there is none.
void SeekRoute(AppContext& context, platform::Window& view) {
    {
        const std::unique_ptr<platform::DeviceContext> dc = view.GetDC();
        context.DrawMessage(dc.get(), context.GetSeekingText());
    }
    if (context.CalculateRouteToFinish(false) == 0) {
        platform::MessageBoxW(LoadResourceString(LocalisedId(kIdsCannotFindRoute)).value_or(u""),
                              u"Maravel", platform::kMessageBoxIconStop);
    }
}

void CarryOut(AppContext& context, platform::Window& view, FindAction action, GeoPoint first,
              GeoPoint second) {
    // A point never set would move the view to nowhere.
    if (first.latitude == kNoHeading || first.longitude == kNoHeading) return;
    switch (action) {
        case FindAction::Highlight:
        case FindAction::HighlightAll:
            if (first.latitude == second.latitude && first.longitude == second.longitude) {
                context.MoveToGeoPoint(first.latitude, first.longitude);
            } else {
                context.ZoomToGeoRect(first.latitude, first.longitude, second.latitude,
                                      second.longitude, kFindZoomFactor);
            }
            return;
        case FindAction::SetStart:
            context.SetRouteStart(first.latitude, first.longitude, kNoHeading);
            if (context.GetRouteFinish()) SeekRoute(context, view);
            context.MoveToGeoPoint(first.latitude, first.longitude);
            return;
        case FindAction::SetFinish:
            context.SetRouteFinish(first.latitude, first.longitude);
            if (context.GetRouteStart()) SeekRoute(context, view);
            context.MoveToGeoPoint(first.latitude, first.longitude);
            return;
        case FindAction::Cancel:
            return;
    }
}

}  // namespace

FindAction RunClassicFind(AppContext& context, platform::Window& view,
                          const FrameFullScreen& frame) {
    context.AttachAllCells();
    FindDlg dialog(
        UiCodePage() == kRussianCodePage ? kRussianFindTemplateId : kEnglishFindTemplateId, context,
        [&context] { return FindRadiusCentre(context); });
    {
        const FullScreenLeft outOfFullScreen(frame);
        dialog.DoModal();
        if (!outOfFullScreen.Left()) context.RequestRedraw(1);
    }
    GeoPoint first, second;
    const FindAction action = dialog.GetChosenObject(first, second);
    CarryOut(context, view, action, first, second);
    context.RequestRedraw(1);
    return action;
}

}  // namespace mv::classic
