#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/int_types.h"

namespace mv::platform {

// What the input script says the next update checks receive. Any thread.

// The result of one check to come and the files it receives.
struct ScriptedUpdateReply {
    u32 result = 0;
    std::vector<std::filesystem::path> files;
};

void QueueUpdateReply(ScriptedUpdateReply reply);
// A notification text the next check receives.
void QueueUpdateNote(std::u16string text);
// The oldest reply queued, none when none is; the notes queued so far go to `notes`.
std::optional<ScriptedUpdateReply> TakeUpdateReply(std::vector<std::u16string>& notes);

}  // namespace mv::platform
