#pragma once

#include "core/map/presentation.h"

namespace mv::test {

// A presentation that builds display lists and draws nothing, for tests of the lists alone.
class ListOnlyPresentation : public jPresentation {
public:
    using jPresentation::jPresentation;
    u32 Draw(platform::HDC, i32, i32, i32, i32) override { return 0; }
    bool Lock(bool) override { return true; }
};

}  // namespace mv::test
