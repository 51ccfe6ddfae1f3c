#include "platform/time/tick_deadline.h"

#include <algorithm>

#include "platform/time/clock.h"

namespace mv::platform {

TickDeadline TickDeadline::In(std::chrono::milliseconds span) {
    TickDeadline deadline;
    deadline.ends_ = true;
    deadline.start_ = TickCount();
    deadline.span_ = static_cast<u32>(std::clamp<i64>(span.count(), 0, 0x7FFFFFFF));
    return deadline;
}

TickDeadline TickDeadline::Later(std::chrono::milliseconds span) const {
    TickDeadline later = *this;
    later.span_ = static_cast<u32>(
        std::clamp<i64>(static_cast<i64>(span_) + std::max<i64>(span.count(), 0), 0, 0x7FFFFFFF));
    return later;
}

u32 TickDeadline::Left() const {
    if (!ends_) return 0xFFFFFFFF;
    const u32 passed = TickCount() - start_;
    return passed >= span_ ? 0 : span_ - passed;
}

}  // namespace mv::platform
