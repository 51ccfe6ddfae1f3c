#pragma once

#include "platform/int_types.h"

namespace mv {

class jContext;

// The RouteMode setting: bits 1, 2 and 4 for the context's three route options.
u8 RouteModeBits(const jContext& context);
// A set bit turns its option on; a clear bit leaves it as it is.
void SetRouteModeBits(jContext& context, i32 bits);

}  // namespace mv
