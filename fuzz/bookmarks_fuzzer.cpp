// bookmarks.dat from bytes, in its binary and its text form: read, written again and read back.
// Whatever was read must survive the round: the same number of bookmarks comes back.
#include <cstddef>
#include <cstdint>

#include "bookmarks_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    mv::fuzz::CheckBookmarksRoundTrip("bookmarks_fuzzer", data, size);
    return 0;
}
