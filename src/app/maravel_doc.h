#pragma once

#include <filesystem>

#include "app/app_context.h"
#include "platform/power_notifications.h"

namespace mv {

// The document: the map context and, with it, the whole context chain, which lives and dies
// with it.
class MaravelDoc {
public:
    MaravelDoc() : context(power) {}

    // Opens the map document at `path` and shows the whole map; the context's result (0 opened).
    i32 Open(const std::filesystem::path& path, i32 width, i32 height);

    platform::PowerNotifications power;
    AppContext context;
};

}  // namespace mv
