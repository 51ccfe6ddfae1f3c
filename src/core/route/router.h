#pragma once

namespace mv {

// The road-graph router of the routing cell. The routing cell's chart owns it and releases its
// graph when the chart goes; the graph itself comes with the routing engine.
class jRouter {
public:
    jRouter() = default;
    ~jRouter() { FreeGraph(); }
    jRouter(const jRouter&) = delete;
    jRouter& operator=(const jRouter&) = delete;

    // Releases the graph arrays; the router itself stays.
    void FreeGraph() {}
};

}  // namespace mv
