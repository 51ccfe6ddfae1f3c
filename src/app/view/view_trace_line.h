#pragma once

#include <string>

#include "core/map/context/context.h"

namespace mv {

// The trace line of the view as a paint leaves it, the same in both programs: its centre in
// degrees, scale denominator, rotation in degrees and whether it is tilted and at night
// ("view 47.159511 9.553647 scale 516479 rotation 0 perspective 0 night 0").
std::string ViewTraceLine(jContext& context, bool perspective, bool night);

}  // namespace mv
