#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/int_types.h"

namespace mv::cellwriter {

struct ZipMember {
    std::string name;  // the member's path inside the archive, stored as given
    std::vector<u8> data;
    bool deflate = false;  // compressed with deflate, else stored
    u32 dosDate = 0;       // modification time, DOS date high, time low; 0 for 1980-01-01
};

// Writes a zip archive of the members in order. The archive is written beside `path` and renamed
// over it when complete, so a failure leaves no half-written archive; false on any failure.
bool WriteZipArchive(const std::filesystem::path& path, const std::vector<ZipMember>& members);

}  // namespace mv::cellwriter
