#include "app/search_dialog_hooks.h"

#include <string>

#include "app/maravel_doc.h"
#include "app/maravel_view.h"
#include "app/trace.h"
#include "app/ui_code_page.h"
#include "platform/text.h"
#include "platform/widgets/dialog_template.h"
#include "search/atlas_dialog.h"
#include "search/bookmarks_dialog.h"
#include "search/command_menu_dialog.h"
#include "ui/menu_trace.h"

namespace mv {
namespace {

constexpr i32 kFixOfTheReceiver = 0;

BookmarksDialogHost BookmarksHostOf(MaravelDoc& doc) {
    AppContext& context = doc.context;
    BookmarksDialogHost host;
    host.setRouteStart = [&context](f64 latitude, f64 longitude, f64 course) {
        // The vehicle is where routes start while the receiver has a fix.
        if (context.GetGpsState() != 0 && context.GetFixState() == kFixOfTheReceiver) return;
        context.SetRouteStart(latitude, longitude, course);
    };
    host.setRouteFinish = [&context](f64 latitude, f64 longitude) {
        context.SetRouteFinish(latitude, longitude);
    };
    host.redrawMap = [&context](i32 flag) { context.RequestRedraw(flag); };
    host.deleteConfirmText = Localised(u"Delete <%s>?", u"Удалить <%s>?");
    return host;
}

BookmarksDialogResult RunBookmarksDialog(platform::Display& display, MaravelDoc& doc,
                                         bool fastInput) {
    CBMarksDlg dialog(display, nullptr, false, fastInput, BookmarksHostOf(doc));
    const i32 result = dialog.DoModal();
    Trace("bookmarks result " + std::to_string(result) + " changed " +
          std::to_string(dialog.IsChanged() ? 1 : 0) + " back " +
          std::to_string(dialog.GetBackFlag() ? 1 : 0));
    return {result, dialog.IsChanged()};
}

CommandMenuResult RunCommandMenu(platform::Display& display, AppContext& context) {
    if (std::optional<CommandMenuResult> queued = TakeQueuedCommandMenu()) return *queued;
    const CommandMenuStates states{.gpsOn = context.GetGpsState() != 0,
                                   .perspective = context.screenMode != 0,
                                   .nightPalette = context.GetNightPalette(),
                                   .jamsShown = context.jamsShown};
    CCommandMenuDlg dialog(display, states);
    if (dialog.DoModal() != static_cast<i32>(platform::kIdOk)) return {};
    return {1, platform::Utf16ToUtf8(dialog.GetChosenName())};
}

std::u16string RunAtlasDialog(platform::Display& display, std::vector<AtlasRow>& rows) {
    std::vector<CAtlasDlg::AtlasRecord> records;
    records.reserve(rows.size());
    for (const AtlasRow& row : rows)
        records.push_back({row.path, row.checked});
    CAtlasDlg dialog(display);
    dialog.FillAtlasList(records);
    dialog.DoModal();
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].checked = records[i].inAtlas;
    return dialog.GetAtlasPath();
}

}  // namespace

void InstallSearchDialogs(platform::Display& display, MaravelDoc& doc, MaravelView& view) {
    if (TraceOn()) SetMenuTraceSink([](std::string_view line) { Trace(line); });
    doc.dialogs.bookmarks = [&display, &doc](platform::HWND, bool fastInput) {
        return RunBookmarksDialog(display, doc, fastInput);
    };
    doc.dialogs.atlas = [&display](std::vector<AtlasRow>& rows) {
        return RunAtlasDialog(display, rows);
    };
    view.commandMenu = [&display, &doc](platform::HWND) {
        return RunCommandMenu(display, doc.context);
    };
}

}  // namespace mv
