#pragma once

namespace mv {

class jChart;

// The road-graph router of the routing cell. The routing cell's chart owns it and releases its
// graph when the chart goes; the graph itself comes with the routing engine.
class jRouter {
public:
    jRouter() = default;
    ~jRouter() { FreeGraph(); }
    jRouter(const jRouter&) = delete;
    jRouter& operator=(const jRouter&) = delete;

    // Releases the graph arrays; the router itself stays. Empty until the road-graph loading
    // comes with the routing engine: no graph is ever held before then.
    void FreeGraph() {}

    // Builds the road graph from the routing cell's roads; false when there is none to build.
    // Always false until the road-graph loading comes with the routing engine, so no routing
    // cell is attached before then.
    bool BuildGraph(const jChart&) { return false; }

    // Steps of the route found; 0 no route, 2 or more a route the drawing shows.
    i32 RouteStepCount() const { return routeStepCount_; }

private:
    i32 routeStepCount_ = 0;
};

}  // namespace mv
