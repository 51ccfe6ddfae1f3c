#include "app/document/services/update_box.h"

#include <atomic>

#include "app/document/services/update_cycle.h"
#include "app/resources/update_box_templates.h"
#include "app/shell/trace.h"
#include "app/shell/ui_code_page.h"
#include "net/exchange_abort.h"
#include "platform/threads/thread.h"
#include "platform/widgets/dialogs/dialog_box.h"
#include "platform/window/window.h"

namespace mv {
namespace {

// One check and what it hands back. The thread writes the result and the notes before it sets
// `ended`; the user-interface thread reads them once the thread has ended.
struct BoxedCheck {
    BoxedCheck(const UpdateCheckRequest& asked, const std::function<void(bool busy)>& busy)
        : request(asked), setNetworkBusy(busy) {}

    UpdateCheckRequest request;
    const std::function<void(bool busy)>& setNetworkBusy;
    platform::Display* display = nullptr;
    ExchangeAbort abort;
    std::vector<std::u16string> notes;
    u32 result = 0;
    std::atomic<bool> ended{false};
};

void RunCheck(BoxedCheck& check) {
    check.setNetworkBusy(true);
    check.result = CheckUpdates(check.request, check.notes);
    check.setNetworkBusy(false);
    check.ended = true;
    // Traced once the box may take the end, so that a script that waits for the line finds the
    // box ending.
    Trace(UpdateTraceLine(check.request.interactive, check.result));
    if (check.display != nullptr) check.display->PostMessage(platform::kWmNull, 0);
}

}  // namespace

u32 RunUpdateCheckInBox(const UpdateCheckRequest& request, std::vector<std::u16string>& notes,
                        const std::function<void(bool busy)>& setNetworkBusy) {
    BoxedCheck check(request, setNetworkBusy);
    check.request.abort = &check.abort;
    check.request.noteReceived = [](std::u16string_view text) {
        Trace("received note " + TraceQuoted(text));
    };
    check.display = platform::LiveDisplay();
    platform::Thread thread("update check", [&check] { RunCheck(check); });
    if (!thread.Resume()) {
        RunCheck(check);
    } else if (check.display != nullptr) {
        platform::DialogBox(UpdateBoxTemplateFor(UiCodePage()), nullptr, {},
                            {.workEnded = [&check] { return check.ended.load(); }});
    }
    // The box ended before the check did: the user broke it off.
    if (!check.ended) check.abort.Abort();
    thread.WaitForEnd();
    notes.insert(notes.end(), check.notes.begin(), check.notes.end());
    return check.result;
}

}  // namespace mv
