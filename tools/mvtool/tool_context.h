#pragma once

#include <functional>

#include "core/gps/gps_context.h"
#include "ui/lang/lang_manager.h"

namespace mv::tool {

// The GPS context as the program's shell completes it; its receiver runs only when a command
// makes it.
class ToolContext : public jGPSContext {
public:
    explicit ToolContext(platform::PowerNotifications& power) : jGPSContext(power) {
        SetDisplayTransliteration(
            std::bind_front(&LangManager::Transliterate, &LangManager::Instance()));
    }
    void RequestRedraw(i32) override { redraw = true; }
    // As the shell's layers: the road edits over the map.
    void DrawLayers(HDC dc, i32 left, i32 top, i32 right, i32 bottom) override {
        jGPSContext::DrawLayers(dc, left, top, right, bottom);
        DrawRoadEditLayer(MapDC() != nullptr ? MapDC() : dc, left, top, right, bottom);
    }
};

}  // namespace mv::tool
