// The older View page: the map's layers, turning the map with the course, the scale and
// horizontal texts.
#include <array>
#include <string>

#include "app/document/files/layers_file.h"
#include "app/resources/settings_templates.h"
#include "app/settings_pages/classic/classic_settings_sheet.h"
#include "app/settings_pages/page_lists.h"
#include "app/settings_pages/view_page_parts.h"
#include "app/shell/ui_code_page.h"
#include "app/view/classic/classic_app_context.h"
#include "platform/text/text.h"

namespace mv::classic {
namespace {

using namespace view_page;
using platform::Dialog;
using platform::DialogEvent;

// The speeds (km/h) and turns (degrees) above which the map turns, one item per level.
constexpr std::array<i32, 7> kOrientSpeeds{1, 5, 10, 20, 30, 40, 50};
constexpr std::array<std::u16string_view, 5> kOrientTurns{u">1°", u">5°", u">15°", u">30°",
                                                          u">45°"};

// The speed and turn lists and their labels are live only with the course-up box ticked.
void FollowCourseUp(Dialog& page) {
    const bool on = page.IsDlgButtonChecked(kCourseUp);
    for (const u32 id : {kOrientSpeed, kOrientTurn, kOrientSpeedLabel, kOrientTurnLabel})
        page.EnableDlgItem(id, on);
}

void InitViewPage(const AppContext& context, Dialog& page) {
    FillLayerList(page, context.catalog);
    page.CheckDlgButton(kCourseUp, context.courseUp);
    const std::u16string unit(Localised(u" km/h", u" км/ч"));
    for (std::size_t i = 0; i < kOrientSpeeds.size(); ++i) {
        page.AddComboItem(kOrientSpeed,
                          u">" + platform::Utf8ToUtf16(std::to_string(kOrientSpeeds[i])) + unit,
                          static_cast<i64>(i));
    }
    SelectStored(page, kOrientSpeed, context.orientSpeedLevel);
    for (std::size_t i = 0; i < kOrientTurns.size(); ++i)
        page.AddComboItem(kOrientTurn, kOrientTurns[i], static_cast<i64>(i));
    SelectStored(page, kOrientTurn, context.orientTurnLevel);
    FollowCourseUp(page);
    InitScaleList(page, context.showScale);
    page.CheckDlgButton(kHorizontalTexts, context.horizontalTexts);
}

bool ApplyViewPage(SettingsSheetHost& host, Dialog& page) {
    AppContext& context = host.context;
    const bool layersWritten =
        ApplyLayerList(page, context.catalog, context.GetDocumentPath(), context.redraw);
    bool dirty = Assign(context.courseUp, page.IsDlgButtonChecked(kCourseUp));
    if (const std::optional<i32> level = ChosenItem(page, kOrientSpeed))
        context.SetOrientSpeedLevel(static_cast<i8>(*level));
    if (const std::optional<i32> level = ChosenItem(page, kOrientTurn))
        context.SetOrientTurnLevel(static_cast<i8>(*level));
    if (const std::optional<i32> mode = ChosenItem(page, kShowScale))
        dirty |= Assign(context.showScale, static_cast<i8>(*mode));
    dirty |= Assign(context.horizontalTexts, page.IsDlgButtonChecked(kHorizontalTexts));
    if (dirty) context.redraw = true;
    if (!layersWritten && host.tellCannotSave) host.tellCannotSave(LayersFilePath());
    return true;
}

}  // namespace

platform::PropertyPage ClassicViewPage(SettingsSheetHost& host) {
    return {SettingsTemplate(kViewPageTemplate, UiCodePage()),
            [&host](Dialog& page, const DialogEvent& event) {
                switch (event.kind) {
                    case DialogEvent::Kind::kInit:
                        InitViewPage(host.context, page);
                        return true;
                    case DialogEvent::Kind::kCommand:
                        if (event.command == kCourseUp) {
                            FollowCourseUp(page);
                            return true;
                        }
                        return HandleLayerCommand(page, event.command);
                    case DialogEvent::Kind::kApply:
                        return ApplyViewPage(host, page);
                    default:
                        return false;
                }
            }};
}

}  // namespace mv::classic
