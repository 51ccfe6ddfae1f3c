#include "platform/widgets/owner_drawn_button.h"

#include <memory>
#include <utility>

#include "platform/widgets/dialog_controls.h"

namespace mv::platform {

void OwnerDrawnButton::Subclass(Window& window, std::function<void()> tapped) {
    window_ = &window;
    window.SetHandler(TappedControlHandler(
        [this](Window& button, bool pressed) {
            const u32 state = (pressed ? kOdsSelected : 0) |
                              (button.GetDisplay().Focus() == &button ? kOdsFocus : 0);
            const std::unique_ptr<DeviceContext> dc = button.GetDC();
            DrawItem(state, button.ClientRect(), dc.get());
        },
        std::move(tapped)));
    window.Invalidate();
}

}  // namespace mv::platform
