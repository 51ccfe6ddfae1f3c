#pragma once

#include <string>

#include "classic/draw/win_context.h"
#include "core/map/context/ctx_chart.h"

namespace mv::tool {

// The routing cell of the map open in `context`, loaded; null, with one line on standard error
// that names `path`, when the map has none or the one it has is damaged.
jCtxChart* LoadRoutingCell(classic::jWinContext& context, const std::string& path);

}  // namespace mv::tool
