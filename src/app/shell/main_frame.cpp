#include "app/shell/main_frame.h"

#include <utility>

#include "app/dialogs/jam_send_dialog.h"
#include "app/document/maravel_doc.h"
#include "app/resources/jam_send_templates.h"
#include "app/shell/trace.h"
#include "app/shell/ui_code_page.h"
#include "platform/device/hardware_buttons.h"
#include "platform/widgets/dialogs/message_box.h"

namespace mv {

bool ShowsJamPrompt(const JamPromptCircumstances& c) {
    return !c.dialogOpen && !c.routingCommand && c.document && c.edge != 0 && c.chart != 0 &&
           c.chart == c.loadedChart;
}

MainFrame::MainFrame(platform::Display& display)
    : FrameWindows(display, [] {
          if (MaravelDoc* doc = GetActiveDoc()) doc->context.redraw = true;
      }) {}

void MainFrame::OnActivate(bool active) {
    MaravelDoc* doc = GetActiveDoc();
    if (doc == nullptr) return;
    using Buttons = DocumentSettings::Buttons;
    Buttons& buttons = doc->settings.hardwareButtons;
    if (active) {
        if (buttons == Buttons::kRequested && platform::GXOpenInput()) buttons = Buttons::kTaken;
        if (fullScreen_) {
            SetFullScreen(false, false);
            SetFullScreen(true, true);
        }
    } else if (buttons == Buttons::kTaken && platform::GXCloseInput()) {
        buttons = Buttons::kRequested;
    }
}

void MainFrame::OnAskSendJam(i64 edge, i64 chart) {
    MaravelDoc* doc = GetActiveDoc();
    const JamPromptCircumstances circumstances{
        .dialogOpen = jamDialogOpen_,
        .routingCommand = routingCommand_,
        .document = doc != nullptr,
        .edge = edge,
        .chart = chart,
        .loadedChart = doc != nullptr && doc->context.GetLoadedRoutingChart() != nullptr
                           ? static_cast<i64>(doc->context.RoutingChartGeneration())
                           : 0,
    };
    if (!ShowsJamPrompt(circumstances)) return;
    const bool wasOpen = std::exchange(jamDialogOpen_, true);
    const bool leavesFullScreen = doc->restoreFullScreen && fullScreen_;
    if (leavesFullScreen) SetFullScreen(false, false);
    const i32 answer = jamDialog_
                           ? jamDialog_(edge)
                           : JamSendDialog(JamSendTemplateFor(UiCodePage())).DoModal(&frame_);
    if (leavesFullScreen) SetFullScreen(true, true);
    doc->context.RequestRedraw(1);
    if (answer == platform::kMessageBoxAnswerYes) {
        const EdgeTransit report{.startTime = jWinContext::CurrentLocalTime(),
                                 .endTime = 0,
                                 .edge = static_cast<i32>(edge)};
        // Sent with the traffic worker's next exchange, which comes at once.
        if (doc->context.AddJamReport(report)) {
            Trace("jam report " + std::to_string(edge));
            doc->WakeTraffic();
        }
    }
    jamDialogOpen_ = wasOpen;
}

}  // namespace mv
