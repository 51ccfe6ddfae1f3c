#pragma once

#include <string>

#include "tool_context.h"

namespace mv::tool {

// Opens the map archive `path` in `context` and loads its routing chart through the drawing
// context, graph and all; null, with one line on standard error, when the map cannot be opened
// or has no road graph.
jCtxChart* LoadRoutingMap(ToolContext& context, const std::string& path);

}  // namespace mv::tool
