#pragma once

#include <filesystem>

#include "app/app_context.h"
#include "app/sound_queue.h"
#include "platform/power_notifications.h"

namespace mv {

// The document: the map context and, with it, the whole context chain, which lives and dies
// with it.
class MaravelDoc {
public:
    MaravelDoc() : context(power) { context.soundQueue = &sounds; }

    // Opens the map document at `path` and shows the whole map; the context's result (0 opened).
    i32 Open(const std::filesystem::path& path, i32 width, i32 height);

    platform::PowerNotifications power;
    // Made before the context and gone after it, whose receiver threads announce into it.
    SoundQueue sounds;
    AppContext context;
};

}  // namespace mv
