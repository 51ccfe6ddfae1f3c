#include "app/shell/program_start.h"

#include <cstdio>
#include <cstdlib>

#include "app/shell/device_reports.h"
#include "app/shell/help_and_version.h"
#include "app/shell/trace.h"
#include "platform/files/program_folder.h"

namespace mv {

ProgramStart::ProgramStart(std::string_view program) : program_(program) {}

std::optional<int> ProgramStart::ReadCommandLine(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "%s: one document at most, not '%s' as well (%s --help)\n",
                     program_.c_str(), argv[2], program_.c_str());
        return 1;
    }
    if (argc < 2) return std::nullopt;
    if (const std::optional<std::string> answer = AnswerToArgument(program_, argv[1])) {
        std::fputs(answer->c_str(), stdout);
        return 0;
    }
    if (const std::optional<std::string> refusal = RefusalOfArgument(program_, argv[1])) {
        std::fputs(refusal->c_str(), stderr);
        return 2;
    }
    document_ = argv[1];
    return std::nullopt;
}

std::optional<int> ProgramStart::ReadScriptAndMakeFolder() {
    headless_ = platform::EnvIs("MARAVEL_VIDEO", "headless");
    if (headless_ && !platform::ReadHeadlessScript(program_, script_)) return 2;
    platform::MakeProgramFolder();
    return std::nullopt;
}

std::optional<int> ProgramStart::ClaimOneInstance() {
    instance_.emplace(platform::ProgramInstanceName());
    if (instance_->Claim() == platform::InstanceClaim::kAnswered)
        return Fail("already running on this program folder: its window comes forward", -1);
    return std::nullopt;
}

std::optional<int> ProgramStart::OpenScreen() {
    // Headless time is the script's: it moves only by its waits, unless MARAVEL_SPEEDUP runs
    // it at a multiple of the wall's pace. A recorded NMEA file may stand for the receiver.
    if (headless_) {
        std::string error;
        const std::optional<platform::HeadlessTimeSettings> time =
            platform::ReadHeadlessTimeSettings(error);
        if (!time) return Fail(error, 2);
        clock_.emplace(*time);
        if (const char* nmea = std::getenv("MARAVEL_NMEA")) {
            feed_ = tool::NmeaFeed::Open(nmea, *clock_, error);
            if (!feed_) return Fail(error, 2);
        }
    }
    TraceDeviceReports();
    int status = 0;
    display_ = platform::OpenProgramDisplay(program_, status);
    if (!display_) return status;
    return std::nullopt;
}

void ProgramStart::MainWindowShown() {
    if (!instance_) return;
    platform::Display* display = display_.get();
    instance_->MainWindowShown([display] { display->PostMessage(kWmRaise, 0); });
}

void ProgramStart::MainWindowClosed() {
    if (instance_) instance_->MainWindowClosed();
}

int ProgramStart::Fail(std::string_view error, int status) const {
    std::fprintf(stderr, "%s: %.*s\n", program_.c_str(), static_cast<int>(error.size()),
                 error.data());
    return status;
}

int ProgramStart::Run(const std::function<bool()>& closeMainWindow,
                      const platform::ScriptMenuPlayer& menus,
                      const platform::ScriptStepObserver& steps) {
    if (!headless_) return display_->Run();
    return platform::RunHeadless(program_, script_, *display_,
                                 feed_ ? feed_->Time() : clock_->Time(), closeMainWindow, menus,
                                 steps);
}

void RaiseMainWindow(platform::Display& display) {
    Trace("raise");
    display.Raise();
}

}  // namespace mv
