#include "app/document/services/update_cycle.h"

#include <chrono>
#include <cstdio>
#include <vector>

#include "app/shell/trace.h"

namespace mv {
namespace {

constexpr std::chrono::milliseconds kUpdateStopWait{30000};

}  // namespace

std::string UpdateTraceLine(bool interactive, u32 result) {
    char line[48];
    std::snprintf(line, sizeof line, "update %s 0x%05X", interactive ? "interactive" : "background",
                  result);
    return line;
}

UpdateCheckRequest DocumentUpdateRequest(const DocumentSettings& settings,
                                         std::u16string_view mapPath, bool interactive) {
    return UpdateCheckRequest{.mapPath = std::u16string(mapPath),
                              .server = settings.updateServer,
                              .port = settings.updatePort,
                              .login = settings.login,
                              .password = settings.password,
                              .log = settings.updateLog,
                              .connectTimeoutSeconds = settings.connectTimeout,
                              .attempts = settings.connectAttempts,
                              .attemptWaitSeconds = settings.attemptWait,
                              .interactive = interactive,
                              .holdConnection = settings.holdInternet};
}

UpdateCycle::UpdateCycle(UpdateCycleHost host)
    : shared_(std::make_shared<Shared>(std::move(host))) {}

UpdateCycle::~UpdateCycle() {
    Stop();
}

void UpdateCycle::SetRequest(const UpdateCheckRequest& request) {
    const platform::LockGuard hold(shared_->lock);
    shared_->request = request;
}

bool UpdateCycle::RunInBackground() {
    if (thread_) {
        run_->wake.Set();
        return true;
    }
    run_ = std::make_shared<Run>();
    shared_->abort.Allow();
    thread_ = std::make_unique<platform::Thread>(
        "update", [shared = shared_, run = run_] { ThreadProc(*shared, *run); });
    if (thread_->Resume()) return true;
    thread_.reset();
    return false;
}

void UpdateCycle::BreakOff() {
    if (run_) run_->stop = true;
    shared_->abort.Abort();
}

void UpdateCycle::Stop() {
    if (!thread_) return;
    BreakOff();
    run_->wake.Set();
    thread_->Stop(kUpdateStopWait);
    thread_.reset();
}

void UpdateCycle::ThreadProc(Shared& shared, Run& run) {
    while (!run.stop) {
        CheckOnce(shared, run);
        run.wake.Wait();
    }
}

void UpdateCycle::CheckOnce(Shared& shared, const Run& run) {
    std::vector<std::u16string> notes;
    shared.host.setNetworkBusy(true);
    if (run.stop) {
        shared.host.setNetworkBusy(false);
        return;
    }
    UpdateCheckRequest request;
    {
        const platform::LockGuard hold(shared.lock);
        request = shared.request;
    }
    request.interactive = false;
    request.abort = &shared.abort;
    shared.busy = true;
    const u32 result = CheckUpdates(request, notes);
    shared.busy = false;
    shared.host.setNetworkBusy(false);
    Trace(UpdateTraceLine(false, result));
    for (const std::u16string& note : notes)
        shared.host.notify(note);
    if (run.stop) return;
    if (result < kUpdateServerNotReached) {
        shared.result = result;
        shared.host.resultReady();
    } else {
        shared.host.failed();
    }
}

}  // namespace mv
