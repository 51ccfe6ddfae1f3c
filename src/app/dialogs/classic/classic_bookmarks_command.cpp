#include "app/dialogs/classic/classic_bookmarks_command.h"

#include <filesystem>
#include <string>

#include "app/dialogs/classic/bookmarks_grid.h"
#include "app/dialogs/classic/bookmarks_grid_dialog.h"
#include "app/document/kept_bookmarks_text.h"
#include "app/resources/classic/bookmarks_grid_templates.h"
#include "app/resources/string_table.h"
#include "app/shell/ui_code_page.h"
#include "app/view/classic/classic_app_context.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "platform/widgets/dialogs/message_box.h"

namespace mv::classic {
namespace {

constexpr std::u16string_view kMessageCaption = u"Maravel";

void Tell(std::u16string_view text) {
    platform::MessageBoxW(text, kMessageCaption, platform::kMessageBoxIconExclamation);
}

// The route between the start and the finish, with the seeking text shown meanwhile.
void SeekRoute(AppContext& context) {
    context.DrawMessage(nullptr, context.GetSeekingText());
    platform::ShowWaitCursor(true);
    const i32 made = context.CalculateRouteToFinish(false);
    platform::ShowWaitCursor(false);
    if (made == 0) Tell(LoadResourceString(LocalisedId(kIdsCannotFindRoute)).value_or(u""));
}

void SaveBookmarks(AppContext& context) {
    const std::filesystem::path path = platform::ProgramFolder() / "bookmarks.dat";
    const bool saved = context.SaveBookmarks(path) != 0;
    if (const std::optional<std::u16string> kept = TakeKeptBookmarksText(context)) Tell(*kept);
    if (saved) return;
    std::u16string text(Localised(u"Cannot save <%s>", u"Ошибка сохранения <%s>"));
    text.replace(text.find(u"%s"), 2, platform::Utf8ToUtf16(path.string()));
    Tell(text);
}

}  // namespace

i32 RunBookmarksDialog(AppContext& context, platform::HWND owner, BookmarkNode* initial,
                       const FrameFullScreen& frame, bool leaveFullScreen) {
    CBookMarksDlg dialog(BookmarksGridTemplateFor(UiCodePage()), context, initial);
    i32 result = 0;
    {
        const FullScreenLeft outOfFullScreen(frame, leaveFullScreen);
        if (!outOfFullScreen.Left()) context.RequestRedraw(1);
        result = dialog.DoModal(owner);
    }
    if (result == kBookmarksBecameFinish) {
        if (context.GetRouteStart(nullptr)) SeekRoute(context);
        if (context.GetGpsState() == 0) {
            context.DrawMessage(nullptr, Localised(u"Connecting GPS...", u"Включение GPS..."));
            if (context.GpsOn() != 0) context.SetFollowGps(true, 0);
        }
    } else if (result == kBookmarksBecameStart) {
        if (context.GetRouteFinish(nullptr)) SeekRoute(context);
    }
    if (dialog.IsModified()) SaveBookmarks(context);
    context.RequestRedraw(1);
    return result;
}

}  // namespace mv::classic
