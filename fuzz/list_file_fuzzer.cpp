// A list file and an address record from the same bytes: every line through the parser, the
// list read again line by line from disk as a search result is, and the houses of the record
// walked one by one. Nothing may read past the bytes, and a parsed position is always finite
// and on the globe.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/map/geometry/angle_units.h"
#include "lists/address_record.h"
#include "lists/list_file.h"

namespace {

std::filesystem::path TempPath() {
    return std::filesystem::temp_directory_path() /
           ("list_file_fuzzer." + std::to_string(::getpid()) + ".txt");
}

void CheckPosition(double latitude, double longitude) {
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || std::abs(latitude) > 90.0 ||
        std::abs(longitude) > 180.0) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        double latitude = 0, longitude = 0;
        int symbol = 0;
        if (mv::ParseListLine(line, latitude, longitude, symbol) >= mv::kListPosition)
            CheckPosition(latitude, longitude);
        start = end + 1;
    }

    static const std::filesystem::path path = TempPath();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return 0;
    const bool written = std::fwrite(data, 1, size, file) == size;
    if (std::fclose(file) != 0 || !written) return 0;
    for (std::uint32_t number = 1; number < 64; ++number) {
        const std::optional<mv::ListLine> line =
            mv::ReadListLine(number, path.string(), nullptr, 1252);
        if (!line) break;
        if (line->name.size() > mv::kListLineBytes) __builtin_trap();
        if (line->position) {
            CheckPosition(line->position->latitude / mv::kRadiansPerDegree,
                          line->position->longitude / mv::kRadiansPerDegree);
        }
    }
    std::filesystem::remove(path);

    const std::span<const std::uint8_t> record(data, size);
    for (std::uint32_t house = 1;; ++house) {
        const std::optional<mv::AddressEntry> entry = mv::AddressRecordEntry(record, house);
        if (!entry) break;
        if (!std::isfinite(entry->position.latitude) || !std::isfinite(entry->position.longitude))
            __builtin_trap();
        const auto* first = reinterpret_cast<const std::uint8_t*>(entry->number.data());
        if (first < data || first + entry->number.size() >= data + size) __builtin_trap();
    }
    return 0;
}
