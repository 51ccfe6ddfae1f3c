#pragma once

#include <mutex>

#include "platform/locks/annotated_lock.h"

namespace mv::platform {

// A lock that its holder may not take again.
using Mutex = AnnotatedLock<std::mutex>;

}  // namespace mv::platform
