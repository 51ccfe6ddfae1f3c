#include "platform/widgets/controls/owner_drawn_button.h"

#include <memory>
#include <utility>

#include "platform/widgets/controls/dialog_controls.h"
#include "platform/widgets/controls/double_tap.h"

namespace mv::platform {

void OwnerDrawnButton::Subclass(Window& window, OwnerDrawnButtonEvents events) {
    window_ = &window;
    auto taps = std::make_shared<DoubleTapDetector>();
    auto onTap = [taps, tapped = std::move(events.tapped),
                  doubleTapped = std::move(events.doubleTapped)] {
        if (taps->Tap(0) && doubleTapped) {
            doubleTapped();
        } else {
            tapped();
        }
    };
    Window::Handler stylus = TappedControlHandler(
        [this](Window& button, bool pressed) {
            const u32 state = (pressed ? kOdsSelected : 0) |
                              (button.GetDisplay().Focus() == &button ? kOdsFocus : 0);
            const std::unique_ptr<DeviceContext> dc = button.GetDC();
            DrawItem(state, button.ClientRect(), dc.get());
        },
        std::move(onTap));
    window.SetHandler([stylus = std::move(stylus), key = std::move(events.key)](Window& button,
                                                                                const Message& m) {
        if (key && (m.kind == MessageKind::kKeyDown || m.kind == MessageKind::kKeyUp)) {
            key(m);
            return;
        }
        if (key && m.kind == MessageKind::kStylusDown) button.GetDisplay().SetFocus(&button);
        stylus(button, m);
    });
    window.SetFocusHandler([](Window& button, bool, Window*) { button.Invalidate(); });
    window.Invalidate();
}

void OwnerDrawnButton::Subclass(Window& window, std::function<void()> tapped) {
    Subclass(window, OwnerDrawnButtonEvents{.tapped = std::move(tapped)});
}

}  // namespace mv::platform
