#pragma once

#include <functional>
#include <string_view>

namespace mv::classic {

// What the window context does with one cell of the document while it draws or loads cells.
enum class CellStep {
    kUnload,
    kLoad,
    kDraw,
    // The load failed: the member could not be read, the chart not attached to the view, or its
    // presentation not built.
    kReadFailed,
    kAttachFailed,
    kRebuildFailed,
};

// Hears each step with the cell's member name (without its flags).
using CellStepObserver = std::function<void(CellStep step, std::string_view member)>;

}  // namespace mv::classic
