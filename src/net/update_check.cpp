#include "net/update_check.h"

#include <system_error>

#include "platform/program_folder.h"
#include "platform/scripted_updates.h"

namespace mv {
namespace {

UpdateCheck& InstalledUpdateCheck() {
    static UpdateCheck installed;
    return installed;
}

// The scripted exchange: the queued reply's files copied beside the program, its result, and
// the queued notes; the server is not reached when nothing was queued.
u32 ScriptedUpdateCheck(std::vector<std::u16string>& notes) {
    const std::optional<platform::ScriptedUpdateReply> reply = platform::TakeUpdateReply(notes);
    if (!reply) return kUpdateServerNotReached;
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
    return ScriptedUpdateCheck(notes);
}

void SetUpdateCheck(UpdateCheck check) {
    InstalledUpdateCheck() = std::move(check);
}

}  // namespace mv
