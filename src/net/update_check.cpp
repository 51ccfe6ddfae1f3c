#include "net/update_check.h"

#include <system_error>

#include "net/update_client.h"
#include "platform/files/program_folder.h"
#include "platform/scripts/scripted_updates.h"

namespace mv {
namespace {

UpdateCheck& InstalledUpdateCheck() {
    static UpdateCheck installed;
    return installed;
}

// The scripted exchange: the queued reply's files copied beside the program, its result, and
// the queued notes; none when no reply was queued.
std::optional<u32> ScriptedUpdateCheck(std::vector<std::u16string>& notes) {
    const std::optional<platform::ScriptedUpdateReply> reply = platform::TakeUpdateReply(notes);
    if (!reply) return std::nullopt;
    for (const std::filesystem::path& file : reply->files) {
        std::error_code error;
        std::filesystem::copy_file(file, platform::ProgramFolder() / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing, error);
    }
    return reply->result;
}

}  // namespace

u32 CheckUpdates(const UpdateCheckRequest& request, std::vector<std::u16string>& notes) {
    if (const UpdateCheck& check = InstalledUpdateCheck()) return check(request, notes);
    if (const std::optional<u32> scripted = ScriptedUpdateCheck(notes)) return *scripted;
    return RunUpdateExchange(request, notes, [&request](const UpdateItemEvent& event) {
        if (event.kind == UpdateItemEvent::Kind::kNotification && request.noteReceived)
            request.noteReceived(event.text);
    });
}

void SetUpdateCheck(UpdateCheck check) {
    InstalledUpdateCheck() = std::move(check);
}

i32 OlderUpdateResult(u32 result) {
    switch (result >> 16) {
        case kUpdateServerNotReached >> 16:
            return -1;
        case kUpdateAccessDenied >> 16:
            return -2;
        case 0:
            return static_cast<i32>(result);
        default:
            return -3;
    }
}

}  // namespace mv
