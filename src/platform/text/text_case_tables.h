#pragma once

#include <array>

#include "platform/int_types.h"

namespace mv::platform {

struct CaseRun {
    char16_t first;
    char16_t last;
    u8 stride;
    i32 delta;
};

struct UnitRange {
    char16_t first;
    char16_t last;
};

extern const std::array<CaseRun, 172> kLowerCaseRuns;
extern const std::array<UnitRange, 435> kLetterRanges;

}  // namespace mv::platform
