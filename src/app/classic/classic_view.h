#pragma once

#include <functional>
#include <string>
#include <utility>

#include "app/classic/classic_app_context.h"
#include "platform/window.h"
#include "platform/window_message.h"

namespace mv {

// The older edition's map window: paints, the arrow keys (each key-down and repeat one scroll
// step, the release the end of the scroll), the stylus, and three keys of its own: P the
// perspective (0 or 0.2), N the night palette, S whether the stylus pans or zooms; a resume posted
// by the power thread starts the guidance again.
class ClassicView {
public:
    ClassicView(classic::AppContext& context, platform::Window& window);
    ClassicView(const ClassicView&) = delete;
    ClassicView& operator=(const ClassicView&) = delete;

    void Handle(const platform::Message& message);
    // Hears the commands posted to the main window; none drops them.
    void SetCommandHandler(std::function<void(u32 command)> handler) {
        commands_ = std::move(handler);
    }

private:
    void OnPaint();
    void OnKeyDown(u32 key, u32 repeat);
    void OnKeyUp(u32 key);
    // What the trace says of the view after a paint, when it changed.
    std::string FrameLine();

    classic::AppContext& context_;
    platform::Window& window_;
    std::string lastTrace_;
    std::function<void(u32 command)> commands_;
};

}  // namespace mv
