// nmeareplay FILE [--speedup K] [--link PATH]: plays a recorded NMEA log into a pseudo-terminal
// as a receiver would send it, epoch by epoch at the recorded pace of a clock that runs K times
// the wall clock (--speedup). The slave's path is printed first; --link also makes PATH a link
// to it, so that MARAVEL_COM1 can name a fixed path.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/files/whole_file.h"
#include "platform/time/scaled_clock.h"
#include "replay/nmea_epochs.h"
#include "replay/pseudo_terminal.h"
#include "tool_options/tool_line.h"

namespace {

using namespace mv;

// Plays the log at `path` into a pseudo-terminal, linked from `link` unless that is empty.
int Replay(const std::string& path, const std::string& link, u32 speedup) {
    const std::optional<std::vector<u8>> log = platform::ReadWholeFile(path);
    if (!log) {
        std::fprintf(stderr, "nmeareplay: cannot read %s\n", path.c_str());
        return 1;
    }
    tool::PseudoTerminal terminal;
    if (!terminal.ok()) {
        std::fprintf(stderr, "nmeareplay: no pseudo-terminal\n");
        return 1;
    }
    if (!link.empty()) {
        std::error_code error;
        std::filesystem::remove(link, error);
        std::filesystem::create_symlink(terminal.slavePath(), link, error);
        if (error) {
            std::fprintf(stderr, "nmeareplay: cannot link %s\n", link.c_str());
            return 1;
        }
    }
    std::printf("%s\n", terminal.slavePath().c_str());
    std::fflush(stdout);

    platform::ScaledClock clock(speedup, 0);
    u32 due = 0;
    for (const tool::NmeaEpoch& epoch : tool::SplitNmeaEpochs(*log)) {
        due += epoch.delayMs;
        for (u32 now = clock.TickCount(); static_cast<i32>(due - now) > 0; now = clock.TickCount())
            clock.Sleep(due - now);
        // Nobody reads yet, or the reader is slow: the line's buffer is full meanwhile.
        std::string failure;
        if (!terminal.WriteAll(
                epoch.bytes, [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); },
                failure)) {
            std::fprintf(stderr, "nmeareplay: %s\n", failure.c_str());
            if (!link.empty()) unlink(link.c_str());
            return 1;
        }
    }
    if (!link.empty()) unlink(link.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tool;
    const Option operands[] = {Operand("FILE", "the recorded NMEA log")};
    const ToolLine line{"nmeareplay", "FILE [--speedup K] [--link PATH]",
                        "Plays a recorded NMEA log into a pseudo-terminal, epoch by epoch at the "
                        "recorded pace,\nand prints the terminal's path first.",
                        operands};
    std::vector<std::string> files;
    std::string link;
    u32 speedup = 1;
    const OptionTable options{
        Valued("--speedup", "K", "a clock K times the wall clock's pace, 1 to 100 (default 1)",
               [&](std::string_view value) {
                   speedup = ParseNumber<u32>(value, "--speedup", 1, 100);
               }),
        Valued("--link", "PATH", "also make PATH a link to the terminal, for MARAVEL_COM1 to name",
               link),
    };
    return RunToolLine(line, {argv, static_cast<std::size_t>(argc)}, options, KeepWords(files, 1),
                       [&] {
                           if (files.empty()) throw UsageError{"give FILE"};
                           return Replay(files[0], link, speedup);
                       });
}
