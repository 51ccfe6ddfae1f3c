#pragma once

#include <string_view>

#include "core/map/context/context.h"
#include "tool_options/arguments.h"
#include "tool_options/option_table.h"

namespace mv::tool {

// The largest width and height that --size takes.
inline constexpr i32 kLargestViewSide = 32766;

// The view options the commands share: --size WxH, --center LAT,LON, --scale N, --rotate DEG.
struct ViewOptions {
    i32 width = 0;
    i32 height = 0;
    f64 latitude = 0.0;  // degrees
    f64 longitude = 0.0;
    bool centreGiven = false;  // --center was given
    f64 scale = 0.0;
    f64 rotation = 0.0;  // degrees

    // The view options, read into this.
    OptionTable Options();
    // Refuses a view that cannot be set up; `maxWidth` and `maxHeight` are the widest and the
    // tallest screen the command draws.
    void Check(std::string_view command, i32 maxWidth, i32 maxHeight) const;
    // Sizes, scales, centres and turns the context's view; the set-up leaves no history.
    void Apply(jContext& context) const;
};

}  // namespace mv::tool
