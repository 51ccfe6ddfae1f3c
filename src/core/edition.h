#pragma once

namespace mv {

// The two programs built from this tree. Shared engine sources are compiled once per edition;
// each target's generated edition_value.h says which one it is.
enum class Edition { Current, Classic };

}  // namespace mv
