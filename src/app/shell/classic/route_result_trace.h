#pragma once

namespace mv {

class jRouter;

namespace classic {

// The trace line of a route the older edition made: "route found steps S length M" with the
// route's steps and its metres, or "route failed" when `router` is none. The caller holds the
// route lock, under which the route's length was measured.
void TraceGuidanceRoute(const jRouter* router);

}  // namespace classic
}  // namespace mv
