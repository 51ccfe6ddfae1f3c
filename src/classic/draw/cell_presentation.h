#pragma once

#include <memory>

#include "core/map/context/ctx_chart.h"
#include "core/map/context/presentation.h"

namespace mv::classic {

// The presentation a loaded cell gets by its chart flags, not yet built: a searchable or
// routing cell its information presentation, any other cell the portrayal of its objects. None
// without memory for it.
std::unique_ptr<jPresentation> MakeCellPresentation(jCtxChart& chart);

}  // namespace mv::classic
