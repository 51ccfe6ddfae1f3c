#include "app/document/load_failure_text.h"

#include <array>
#include <limits>
#include <optional>

#include "core/map/cells/map_signature.h"
#include "platform/files/whole_file.h"

namespace mv {
namespace {

std::u16string_view LoadResultText(i32 result) {
    switch (result) {
        case 0:
            return u"OK";
        case 1:
            return u"no file";
        case 3:
            return u"I/O error";
        case 4:
            return u"not enough memory";
        case 5:
            return u"not supported property";
        default:
            return u"failure";
    }
}

// Whether the file begins as a map document; nothing when it cannot be read at all.
std::optional<bool> BeginsAsMap(const std::filesystem::path& file) {
    std::optional<platform::RegularFile> opened =
        platform::RegularFile::Open(file, std::numeric_limits<std::size_t>::max());
    if (!opened) return std::nullopt;
    std::array<u8, 2> head{};
    const std::optional<std::size_t> read = opened->Read(head.data(), head.size());
    if (!read) return std::nullopt;
    return BeginsAsMapDocument(std::span<const u8>(head.data(), *read));
}

}  // namespace

std::u16string_view LoadFailureText(const std::filesystem::path& file, i32 result) {
    // The other codes say what is wrong already: memory, the projection, a refused lock.
    if (result < 1 || result > 3) return LoadResultText(result);
    const std::optional<bool> map = BeginsAsMap(file);
    if (!map) return LoadResultText(result);
    return *map ? u"the file is damaged" : u"not a map";
}

}  // namespace mv
