#include "core/draw/navigation/navigation_state.h"

#include "core/draw/context/draw_context.h"

namespace mv {

NavigationState::NavigationState(jDrawContext& context)
    : positionLock(context, &jDrawContext::LockPosition),
      viewLock(context, &jDrawContext::LockView),
      transitsLock(context, &jDrawContext::LockTransits) {}

}  // namespace mv
