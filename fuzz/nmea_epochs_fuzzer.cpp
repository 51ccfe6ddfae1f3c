// Cutting a recorded log into epochs over arbitrary bytes: the epochs must cover the log once, in
// order and without gaps, the first at once and every other after a delay of 1 ms to 1 h.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "replay/nmea_epochs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mv;
    const std::span<const u8> log(data, size);
    const std::vector<tool::NmeaEpoch> epochs = tool::SplitNmeaEpochs(log);
    if (size == 0 ? !epochs.empty() : epochs.empty()) std::abort();
    const u8* next = data;
    for (std::size_t i = 0; i < epochs.size(); ++i) {
        const tool::NmeaEpoch& epoch = epochs[i];
        if (epoch.bytes.data() != next || epoch.bytes.empty()) std::abort();
        const bool delaySound =
            i == 0 ? epoch.delayMs == 0 : epoch.delayMs >= 1 && epoch.delayMs <= 3600 * 1000;
        if (!delaySound) std::abort();
        next += epoch.bytes.size();
    }
    if (next != data + size) std::abort();
    return 0;
}
