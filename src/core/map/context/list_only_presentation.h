#pragma once

#include "core/map/context/presentation.h"

namespace mv {

// A presentation that builds display lists and draws nothing: for looking at the lists alone,
// before anything is rendered (the lines command of mvtool, the display-list benchmark, tests).
class ListOnlyPresentation : public jPresentation {
public:
    using jPresentation::jPresentation;
    u32 Draw(platform::HDC, i32, i32, i32, i32) override { return 0; }
    bool Lock(bool) override { return true; }
};

}  // namespace mv
