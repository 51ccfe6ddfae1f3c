#pragma once

#include <atomic>

#include "core/map/geometry/angle_units.h"
#include "platform/int_types.h"
#include "platform/locks/lock_guard.h"
#include "platform/locks/mutex.h"

namespace mv {

// The last fix of the receiver.
struct GpsFix {
    f64 latitude = 0.0;  // radians, north positive
    f64 longitude = 0.0;
    f64 speed = 0.0;          // m/s
    f64 course = kNoHeading;  // degrees as the receiver sends it; -7200 = none
    // Tick count when the last position was stored.
    u32 receiveTick = 0;
    // The HDOP (0 < q <= 50; 0 a position without one); -1 no fix, -1.5 no signal, -3 after a
    // reset. Kept as the nearest single-precision value.
    f64 quality = -3.0;
};

// At or below this speed (m/s) the vehicle stands still: it shows no course and its speed
// counts as none.
inline constexpr f64 kStandingSpeed = 0.5;

// Whether a speed (m/s) is one a position may be carried on at: standing still or a broken
// reading gives no dead reckoning.
inline bool MovesForDeadReckoning(f64 speed) {
    return speed > kStandingSpeed && speed < 70.0;
}

// The quality as it is kept: the nearest single-precision value.
inline f64 KeptQuality(f64 quality) {
    return static_cast<f64>(static_cast<f32>(quality));
}

// What the new-fix flag announces.
enum class NewFix : u8 {
    kNone = 0,          // nothing to process
    kDeadReckoned = 1,  // a dead-reckoned position waits
    kReal = 2,          // a real fix or a new quality waits
};

// A fix with the new-fix flag that announced it.
struct AnnouncedFix {
    NewFix flag = NewFix::kNone;
    GpsFix fix;
};

// The fix as two threads share it: the receiver's thread writes it, the position processing
// reads it. Both go through one small lock, so no reader sees parts of two fixes, nor a flag
// with values it does not announce; the flag may also be looked at without the lock.
class SharedGpsFix {
public:
    // The whole fix at one moment.
    GpsFix Read() const {
        const platform::LockGuard lock(mutex_);
        return fix_;
    }
    // The flag and the fix it announces, at one moment.
    AnnouncedFix Take() const {
        const platform::LockGuard lock(mutex_);
        return {newFix_.load(std::memory_order_relaxed), fix_};
    }
    // Changes the fix with `change(GpsFix&)` and raises the flag to `flag`, under the lock.
    template <typename Change>
    void Write(NewFix flag, Change change) {
        const platform::LockGuard lock(mutex_);
        change(fix_);
        newFix_.store(flag, std::memory_order_release);
    }
    NewFix Flag() const { return newFix_.load(std::memory_order_acquire); }
    void ClearFlag() { newFix_.store(NewFix::kNone, std::memory_order_release); }
    // Clears the flag only while it still announces `taken`: a fix written since the reader
    // looked stays announced and is taken by the next pass.
    void ClearFlag(NewFix taken) {
        newFix_.compare_exchange_strong(taken, NewFix::kNone, std::memory_order_acq_rel);
    }

private:
    mutable platform::Mutex mutex_;
    GpsFix fix_ GUARDED_BY(mutex_);
    std::atomic<NewFix> newFix_{NewFix::kNone};
};

}  // namespace mv
