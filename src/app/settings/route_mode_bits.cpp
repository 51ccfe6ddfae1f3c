#include "app/settings/route_mode_bits.h"

#include "core/map/context/context.h"

namespace mv {

u8 RouteModeBits(const jContext& context) {
    return static_cast<u8>((context.routeOption1 != 0 ? 1 : 0) |
                           (context.routeOption2 != 0 ? 2 : 0) |
                           (context.routeOption3 != 0 ? 4 : 0));
}

void SetRouteModeBits(jContext& context, i32 bits) {
    if ((bits & 1) != 0) context.routeOption1 = 1;
    if ((bits & 2) != 0) context.routeOption2 = 1;
    if ((bits & 4) != 0) context.routeOption3 = 1;
}

}  // namespace mv
