#pragma once

#include "platform/int_types.h"

namespace mv::mapmaker {

// Which edition's program a map is written for. Both read the same archive and cell format; the
// older one draws its cells with a portrayal of its own, which reads sizes and lengths only from
// floating-point attributes (its integers are pixels) and symbols only from its own fonts.
enum class MapEdition : u8 { Current, Classic };

}  // namespace mv::mapmaker
