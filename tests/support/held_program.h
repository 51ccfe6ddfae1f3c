#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include "support/tool_run.h"

extern char** environ;

namespace mv::test {

// A program run whose output the test reads through a pipe as small as the system allows, a byte
// at a time: the program goes on only while the pipe has room, so a script stops where it traces
// more than the pipe holds (Hold) until the test reads on. Another program can run in between,
// with no clock and no sleep deciding the order.
class HeldProgram {
public:
    HeldProgram() {
        if (::pipe2(pipe_, O_CLOEXEC) != 0) return;
        ::fcntl(pipe_[0], F_SETPIPE_SZ, 4096);
        const int room = ::fcntl(pipe_[0], F_GETPIPE_SZ);
        room_ = room > 0 ? static_cast<std::size_t>(room) : room_;
    }
    ~HeldProgram() {
        // A test that gave up on it leaves nothing of it running.
        if (pid_ > 0) {
            ::kill(-pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        for (const int end : pipe_) {
            if (end >= 0) ::close(end);
        }
    }
    HeldProgram(const HeldProgram&) = delete;
    HeldProgram& operator=(const HeldProgram&) = delete;

    // Script lines that trace "mark NAME" and then more than the pipe holds.
    std::string Hold(std::string_view name) const {
        std::string lines = "mark " + std::string(name) + "\n";
        const std::string filler = "mark " + std::string(250, '.') + "\n";
        for (std::size_t traced = 0; traced <= 2 * room_; traced += filler.size())
            lines += filler;
        return lines;
    }

    // Starts the shell command line `command` in a process group of its own, with its standard
    // output and error in the pipe.
    bool Start(const std::string& command) {
        if (pipe_[1] < 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe_[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, pipe_[1], STDERR_FILENO);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
        const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
        const bool started = posix_spawn(&pid_, "/bin/sh", &actions, &attributes,
                                         const_cast<char* const*>(argv), environ) == 0;
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe_[1]);
        pipe_[1] = -1;
        if (!started) pid_ = -1;
        return started;
    }

    // Reads through the first line that equals `line`; false when the output ends before it.
    bool ReadThrough(std::string_view line) {
        std::size_t start = out_.size();
        for (char c; ::read(pipe_[0], &c, 1) == 1;) {
            out_ += c;
            if (c != '\n') continue;
            if (std::string_view(out_).substr(start, out_.size() - 1 - start) == line) return true;
            start = out_.size();
        }
        return false;
    }

    // Reads the rest of the output and waits for the program's end.
    ToolRun Finish() {
        char buffer[4096];
        for (ssize_t n; (n = ::read(pipe_[0], buffer, sizeof buffer)) > 0;)
            out_.append(buffer, static_cast<std::size_t>(n));
        ToolRun run{.out = out_};
        int status = 0;
        if (pid_ > 0 && ::waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status))
            run.status = WEXITSTATUS(status);
        pid_ = -1;
        return run;
    }

    const std::string& out() const { return out_; }

private:
    int pipe_[2] = {-1, -1};
    // What the pipe holds: a Linux pipe's default unless it was made smaller.
    std::size_t room_ = 1 << 16;
    pid_t pid_ = -1;
    std::string out_;
};

}  // namespace mv::test
