#pragma once

#include <string>
#include <vector>

#include "net/archive_image.h"
#include "platform/int_types.h"

namespace mv {

// The log-in record that opens every exchange.
struct CRequest {
    std::u16string login;
    std::u16string password;
    u32 number = 0;

    void Serialize(ImageWriter& image) const;
    bool Serialize(ImageReader& image);
};

// One file or notification a server hands out.
struct CFilePackage {
    std::u16string name;
    i64 time = 0;  // seconds since 1970 UTC
    std::vector<u8> data;

    void Serialize(ImageWriter& image) const;
    bool Serialize(ImageReader& image);
};

}  // namespace mv
