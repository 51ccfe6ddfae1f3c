#pragma once

#include <utility>

#include "platform/widgets/dialogs/property_sheet.h"
#include "platform/window/window.h"

namespace mv::test {

// A settings page made on `parent`'s screen and started, as the sheet shows it.
struct ShownPage {
    ShownPage(platform::Window& parent, platform::PropertyPage page)
        : dialog(parent, {0, 0}, page.dialog, page.handler) {
        Hear(platform::DialogEvent::Kind::kInit);
    }
    bool Hear(platform::DialogEvent::Kind kind) {
        return dialog.Handler()(dialog, platform::DialogEvent{.kind = kind});
    }
    // The sheet's OK: whether the page took it.
    bool Ok() { return Hear(platform::DialogEvent::Kind::kApply); }
    void Cancel() { Hear(platform::DialogEvent::Kind::kReset); }

    platform::Dialog dialog;
};

}  // namespace mv::test
