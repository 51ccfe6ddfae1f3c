#include "classic/window/view_state.h"

namespace mv::classic {

void PlaceView(jContext& context, const ViewState& state) {
    context.SetScreenSize(state.width, state.height);
    const IntPoint middle = ViewCentre(context.GetViewRect());
    context.SetView(state.scale, state.centre, middle);
    context.SetRotation(middle.x, middle.y, state.rotation);
    context.ClearHistory();
}

}  // namespace mv::classic
