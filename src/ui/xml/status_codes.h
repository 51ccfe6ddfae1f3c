#pragma once

#include "platform/int_types.h"

namespace mv {

// Results of the XML and menu code: 0 success, 1 nothing found or nothing to do, and failures
// as negative 32-bit codes, so that callers can pass any of them on unchanged.
using StatusCode = i32;

inline constexpr StatusCode kStatusOk = 0;
inline constexpr StatusCode kStatusNotFound = 1;
// No cursor, or a required output pointer is null.
inline constexpr StatusCode kStatusNoPointer = static_cast<i32>(0x80004003u);
inline constexpr StatusCode kStatusFailed = static_cast<i32>(0x80004005u);
inline constexpr StatusCode kStatusOutOfMemory = static_cast<i32>(0x8007000Eu);
inline constexpr StatusCode kStatusInvalidArgument = static_cast<i32>(0x80070057u);

}  // namespace mv
