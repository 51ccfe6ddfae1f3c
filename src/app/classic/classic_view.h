#pragma once

#include <string>

#include "app/classic/classic_app_context.h"
#include "platform/window.h"
#include "platform/window_message.h"

namespace mv {

// The older edition's map window: paints, the arrow keys (each key-down and repeat one scroll
// step, the release the end of the scroll), the stylus, and three keys of its own: P the
// perspective (0 or 0.2), N the night palette, S whether the stylus pans or zooms; a resume posted
// by the power thread starts the guidance again, and a posted Bookmarks command runs its dialog.
class ClassicView {
public:
    ClassicView(classic::AppContext& context, platform::Window& window);
    ClassicView(const ClassicView&) = delete;
    ClassicView& operator=(const ClassicView&) = delete;

    void Handle(const platform::Message& message);

private:
    void OnPaint();
    // The commands that reach the view: Bookmarks.
    void OnCommand(u32 id);
    void OnKeyDown(u32 key, u32 repeat);
    void OnKeyUp(u32 key);
    // What the trace says of the view after a paint, when it changed.
    std::string FrameLine();

    classic::AppContext& context_;
    platform::Window& window_;
    std::string lastTrace_;
};

}  // namespace mv
