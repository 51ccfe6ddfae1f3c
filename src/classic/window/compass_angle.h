#pragma once

#include "platform/int_types.h"

namespace mv::classic {

// The north arrow's turn in tenths of a degree for a view turned by `rotation` radians: the
// rotation raised by whole turns until it is not negative.
i32 CompassAngle(f64 rotation);

}  // namespace mv::classic
