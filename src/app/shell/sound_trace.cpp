#include "app/shell/sound_trace.h"

#include <string>
#include <string_view>

#include "app/shell/trace.h"
#include "platform/files/program_folder.h"

namespace mv {
namespace {

// Named from the folder that holds it, the program folder's or the executable's: the trace is
// the same on every machine.
std::string TracedSoundFile(const std::filesystem::path& file) {
    for (const std::filesystem::path& folder :
         {platform::ProgramFolder(), platform::ExecutableFolder()}) {
        const std::filesystem::path relative = file.lexically_relative(folder);
        if (!relative.empty() && *relative.begin() != "..") return relative.generic_string();
    }
    return file.generic_string();
}

std::string_view PlayResultWord(platform::PlayResult result) {
    switch (result) {
        case platform::PlayResult::kPlayed:
            return "ok";
        case platform::PlayResult::kMissing:
            return "missing";
        case platform::PlayResult::kFailed:
            break;
    }
    return "failed";
}

}  // namespace

void TraceSoundPlay(const std::filesystem::path& file) {
    if (TraceOn()) Trace("sound play " + TracedSoundFile(file));
}

void TraceSoundEnd(const std::filesystem::path& file, platform::PlayResult result) {
    if (TraceOn()) {
        Trace("sound end " + TracedSoundFile(file) + " " + std::string(PlayResultWord(result)));
    }
}

void TraceSoundQueued(const std::filesystem::path& file, bool wake) {
    if (TraceOn()) Trace("sound queue " + TracedSoundFile(file) + (wake ? " 1" : " 0"));
}

}  // namespace mv
