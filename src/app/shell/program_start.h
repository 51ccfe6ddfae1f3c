#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/program_loop.h"
#include "platform/int_types.h"
#include "platform/scripts/headless_clock.h"
#include "platform/threads/one_instance.h"
#include "platform/window/window.h"
#include "replay/nmea_feed.h"

namespace mv {

// Posted to the main window when a second start of the program asks for the first: the
// application raises its window (RaiseMainWindow).
inline constexpr u32 kWmRaise = 1040;

// The steps both programs take alike as they start and run, each in its own name: the command
// line, the headless script, the program folder, the one-instance check, the script's clock and
// the recorded receiver, the device's reports and the screen, and at last the window's loop or
// the script's play. Each program makes its own application and document between them. What
// this holds outlives the application made after it: the document's threads use the clock, the
// feed and the screen until it stops.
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
    // One instance of the program to a program folder. The name is the program file's, so each
    // edition is an instance of its own. Before anything else is said or written: a start that
    // the first instance answers leaves no trace of itself but the line that says why it ended,
    // and -1 to end with.
    std::optional<int> ClaimOneInstance();
    // A headless run's clock ($MARAVEL_SPEEDUP, $MARAVEL_LOCAL_TIME) and recorded receiver
    // ($MARAVEL_NMEA), the device's reports sent to the trace, and the screen. An exit status
    // when one cannot be had.
    std::optional<int> OpenScreen();

    // From now on a second start is answered: kWmRaise is posted to the main window.
    void MainWindowShown();
    // Second starts go unanswered again.
    void MainWindowClosed();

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
    // Gone before the display, to which its door's thread posts.
    std::optional<platform::OneInstance> instance_;
};

// The application's answer to kWmRaise, on the user-interface thread.
void RaiseMainWindow(platform::Display& display);

}  // namespace mv
