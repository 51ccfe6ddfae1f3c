// The older edition's reading of bookmarks.dat from bytes: the header line taken apart by its one
// scan, where a bar and a blank separate alike, and the whole file read, written again and read
// back with as many bookmarks.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "bookmarks_round_trip.h"
#include "core/map/bookmarks/bookmarks_header.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string_view line = bytes.substr(0, bytes.find('\n'));
    std::string blanks(line);
    std::ranges::replace(blanks, '|', ' ');
    if (mv::ScanBookmarksHeader(line) != mv::ScanBookmarksHeader(blanks)) __builtin_trap();
    mv::fuzz::CheckBookmarksRoundTrip("classic_bookmarks_header_fuzzer", data, size);
    return 0;
}
