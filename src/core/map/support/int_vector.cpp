#include "core/map/support/int_vector.h"

namespace mv {

void IntVector::Init() {
    Free();
}

void IntVector::Free() {
    count = 0;
    values.reset();
}

bool IntVector::Push(u32 value) {
    if (count == kMaxCount) return false;
    if (count % 4 == 0 && !values.Resize(count + 4u, MV_ALLOC_TAG)) {
        Free();
        return false;
    }
    values[count++] = value;
    return true;
}

}  // namespace mv
