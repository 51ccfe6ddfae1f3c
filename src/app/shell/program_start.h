#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/program_loop.h"
#include "platform/scripts/headless_clock.h"
#include "platform/window/window.h"
#include "replay/nmea_feed.h"

namespace mv {

// The steps both programs take alike as they start and run, each in its own name: the command
// line, the headless script, the program folder, the script's clock and the recorded receiver,
// the device's reports and the screen, and at last the window's loop or the script's play. Each
// program takes its own steps between them (its one-instance check, its application and
// document). What this holds outlives the application made after it: the document's threads use
// the clock, the feed and the screen until it stops.
class ProgramStart {
public:
    // `program` begins every message the start says on standard error.
    explicit ProgramStart(std::string_view program);

    // PROGRAM [DOCUMENT]: the answer to a question (--help, --version) on standard output, or
    // the refusal of an option on standard error. An exit status when the program ends here.
    std::optional<int> ReadCommandLine(int argc, char** argv);
    // A headless run ($MARAVEL_VIDEO) reads its script ($MARAVEL_SCRIPT) before anything is
    // written; then the program folder is made when it is missing. An exit status when the
    // script cannot be read.
    std::optional<int> ReadScriptAndMakeFolder();
    // A headless run's clock ($MARAVEL_SPEEDUP, $MARAVEL_LOCAL_TIME) and recorded receiver
    // ($MARAVEL_NMEA), the device's reports sent to the trace, and the screen. An exit status
    // when one cannot be had.
    std::optional<int> OpenScreen();

    // "PROGRAM: ERROR" on standard error; `status`, to end the program with.
    int Fail(std::string_view error, int status) const;
    // Until the main window closes: the window's messages, or the script played at its pace.
    int Run(const std::function<bool()>& closeMainWindow, const platform::ScriptMenuPlayer& menus,
            const platform::ScriptStepObserver& steps = {});

    // The document named on the command line, as it was written.
    const std::optional<std::string>& DocumentArgument() const { return document_; }
    bool Headless() const { return headless_; }
    platform::Display& Screen() const { return *display_; }
    // The recorded receiver of a headless run, or none.
    tool::NmeaFeed* Feed() const { return feed_.get(); }

private:
    std::string program_;
    std::optional<std::string> document_;
    bool headless_ = false;
    std::optional<platform::HeadlessScript> script_;
    std::optional<platform::HeadlessClock> clock_;
    std::unique_ptr<tool::NmeaFeed> feed_;
    std::unique_ptr<platform::Display> display_;
};

}  // namespace mv
