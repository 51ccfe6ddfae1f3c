#include "app/document/road_edits/road_edit_reset.h"

#include "core/route/road_edits.h"

namespace mv {

void RestoreFiledRoadEdits(DocumentContext& context) {
    ResetSpeedEdits(context);
    ResetNoTurnEdits(context);
    ResetOneWayEdits(context);
    // Each edition's context reads the correction files whenever the routing chart loads.
    context.OnRoutingChartLoaded();
}

}  // namespace mv
