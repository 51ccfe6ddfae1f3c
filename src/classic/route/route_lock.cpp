#include "classic/route/route_lock.h"

namespace mv::classic {

platform::CriticalSection& RouteLock() {
    static platform::CriticalSection lock;
    return lock;
}

}  // namespace mv::classic
