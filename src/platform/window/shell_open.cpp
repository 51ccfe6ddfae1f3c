#include "platform/window/shell_open.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/window/video_backend.h"

namespace mv::platform {
namespace {

// `program` in the first folder of $PATH that has it as an executable file.
std::optional<std::string> FindOnSearchPath(std::string_view program) {
    const char* set = std::getenv("PATH");
    std::string_view folders = set != nullptr ? set : "/usr/bin:/bin";
    while (true) {
        const std::size_t end = std::min(folders.find(':'), folders.size());
        // An empty entry is the current folder.
        const std::string folder = end == 0 ? "." : std::string(folders.substr(0, end));
        std::string candidate = folder + "/" + std::string(program);
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        if (end == folders.size()) return std::nullopt;
        folders.remove_prefix(end + 1);
    }
}

}  // namespace

ShellOpenResult ShellOpen(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return ShellOpenResult::kNoFile;
    std::optional<std::string> opener = FindOnSearchPath("xdg-open");
    if (!opener) return ShellOpenResult::kNoOpener;
    if (HeadlessVideoAsked()) return ShellOpenResult::kNotOpened;
    // Made before the fork: a forked copy of a program with threads may only make the calls
    // that are safe in a signal handler.
    std::string argument = file.string();
    char* const arguments[] = {opener->data(), argument.data(), nullptr};
    const pid_t middle = fork();
    if (middle < 0) return ShellOpenResult::kNotOpened;
    if (middle == 0) {
        // The middle process ends at once, so that the opener, which may outlive the program,
        // is nobody's child to be waited for.
        const pid_t child = fork();
        if (child == 0) {
            execv(arguments[0], arguments);
            _exit(127);
        }
        _exit(child < 0 ? 1 : 0);
    }
    int status = 0;
    while (waitpid(middle, &status, 0) < 0) {
        if (errno != EINTR) return ShellOpenResult::kNotOpened;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ShellOpenResult::kOpened
                                                         : ShellOpenResult::kNotOpened;
}

}  // namespace mv::platform
