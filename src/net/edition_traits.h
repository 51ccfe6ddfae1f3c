#pragma once

#include <chrono>
#include <type_traits>

#include "edition_value.h"
#include "platform/int_types.h"

namespace mv {

// What the older edition's network clients do their own way. Both editions compile the same
// clients; each build of this folder takes its own answers from here.
struct NetEditionTraits {
    static constexpr bool kOlder = kEdition == Edition::Classic;

    // The older clients wait on their sockets for a fixed time, whatever the connect setting.
    static constexpr std::chrono::seconds SocketTimeout(u32 connectTimeoutSeconds) {
        if constexpr (kOlder) return std::chrono::seconds(10);
        return std::chrono::seconds(connectTimeoutSeconds);
    }

    // The older edition keeps a transit's times in 64 bits and sends each in the time form.
    using TransitTime = std::conditional_t<kOlder, u64, u32>;
};

}  // namespace mv
