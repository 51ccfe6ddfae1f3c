// Random and mutated jams files read for the sample map's title and version at a fixed moment:
// every count and length is checked against the bytes there, every record kept has its three
// values, and no expiry ahead is further than a 32-bit count of seconds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <span>

#include "app/document/files/jams_file.h"

namespace {

// 2026-03-01 12:00:00 local.
constexpr mv::i64 kFuzzNow = mv::i64{20513} * 86400 + 12 * 3600;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mv;
    const JamsFileContents contents =
        ReadJamsFile(std::span(data, size), JamsMapIdentity{"liechtenstein", 1}, kFuzzNow);
    const std::size_t kept = contents.objects.size();
    if (contents.forward.size() != kept || contents.reverse.size() != kept ||
        contents.secondsLeft.size() != kept || kept > contents.count ||
        (contents.outcome != JamsOutcome::kOk && kept != 0)) {
        std::abort();
    }
    for (std::size_t i = 0; i < kept; ++i) {
        if (contents.forward[i] < 0 && contents.reverse[i] < 0) std::abort();
        if (const std::optional<i64>& left = contents.secondsLeft[i];
            left && (*left < 0 || *left > std::numeric_limits<i32>::max())) {
            std::abort();
        }
    }
    if (contents.earliestExpiry && *contents.earliestExpiry <= 0) std::abort();
    return 0;
}
