#pragma once

namespace mv {

class jDrawContext;

// The trace line of a route the program calculated: "route found steps S length M" with the
// route's steps and the metres of its polyline, or "route failed".
void TraceRouteResult(jDrawContext& context, bool found);
// The trace line of a calculation left to the GPS thread: "route requested".
void TraceRouteRequested();

}  // namespace mv
