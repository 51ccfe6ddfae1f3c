#pragma once

#include <initializer_list>
#include <vector>

#include "platform/int_types.h"

namespace mv::test {

// Bytes written as a list of numbers, as the byte examples give them.
inline std::vector<u8> Bytes(std::initializer_list<int> values) {
    std::vector<u8> bytes;
    for (const int value : values)
        bytes.push_back(static_cast<u8>(value));
    return bytes;
}

}  // namespace mv::test
