#include "core/map/int_vector.h"

#include "core/map/alloc.h"

namespace mv {

void IntVector::Init() {
    count = 0;
    values = nullptr;
}

void IntVector::Free() {
    MV_FREE(values);
    Init();
}

bool IntVector::Push(u32 value) {
    if (count == kMaxCount) return false;
    if (count % 4 == 0) {
        const auto bytes = static_cast<u32>((count + 4u) * sizeof(u32));
        void* grown = MV_REALLOC(values, bytes);
        if (grown == nullptr) {
            Free();
            return false;
        }
        values = static_cast<u32*>(grown);
    }
    values[count++] = value;
    return true;
}

}  // namespace mv
