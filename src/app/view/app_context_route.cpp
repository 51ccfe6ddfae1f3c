// Every route the program calculates leaves its trace line, whichever thread asked for it.
#include "app/view/app_context.h"
#include "app/view/route_trace.h"

namespace mv {

bool AppContext::CalculateRouteToFinish(bool useStartCourse) {
    const bool found = jGPSContext::CalculateRouteToFinish(useStartCourse);
    TraceRouteResult(*this, found);
    return found;
}

}  // namespace mv
