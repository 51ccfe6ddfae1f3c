// The View page: language, layers, scale, auto-zoom, jams, inclination and horizontal texts.
#include <array>
#include <cstdio>
#include <memory>

#include "app/document/files/layers_file.h"
#include "app/document/maravel_doc.h"
#include "app/resources/settings_templates.h"
#include "app/settings_pages/page_lists.h"
#include "app/settings_pages/settings_pages.h"
#include "app/settings_pages/view_page_parts.h"
#include "app/shell/ui_code_page.h"
#include "core/draw/view/tilted_view.h"
#include "platform/text/code_page.h"

namespace mv {
namespace {

using namespace view_page;
using platform::Dialog;
using platform::DialogEvent;

constexpr std::array<LocalisedItem, 3> kJamsModes{{{u"None", u"Нет"},
                                                   {u"Color only", u"Только цветом"},
                                                   {u"Speed values", u"Значения скорости"}}};
constexpr std::array<LocalisedItem, 5> kInclinations{{{u"Minimum", u"Минимум"},
                                                      {u"Weak", u"Малый"},
                                                      {u"Medium", u"Средний"},
                                                      {u"Strong", u"Большой"},
                                                      {u"Maximum", u"Максимум"}}};
constexpr i32 kAutoZoomSteps = 10;
// The tilt of the inclination list's first item, in degrees; each item lowers it by one.
constexpr f64 kSteepestTilt = 82.0;

std::u16string AutoZoomItem(i32 step) {
    // Formatted by hand so that the decimal point does not follow the locale.
    const i32 tenths = 10 + 2 * step;
    char text[32];
    std::snprintf(text, sizeof text, "x %d.%d    (+%d%%)", tenths / 10, tenths % 10, 20 * step);
    return CodePageToUtf16(kEnglishCodePage, text);
}

class ViewPage {
public:
    explicit ViewPage(MaravelDoc& doc) : doc_(doc) {}

    bool Handle(Dialog& page, const DialogEvent& event) {
        switch (event.kind) {
            case DialogEvent::Kind::kInit:
                Init(page);
                return true;
            case DialogEvent::Kind::kCommand:
                return HandleLayerCommand(page, event.command);
            case DialogEvent::Kind::kApply:
                Apply(page);
                return true;
            default:
                return false;
        }
    }

private:
    void Init(Dialog& page) {
        AppContext& context = doc_.context;
        InitLanguageList(page, kLanguage);
        FillLayerList(page, context.catalog);
        InitScaleList(page, context.showScale);
        for (i32 step = 1; step <= kAutoZoomSteps; ++step)
            page.AddComboItem(kAutoZoom, AutoZoomItem(step), step - 1);
        SelectStored(page, kAutoZoom, context.autoZoomLevel - 1);
        FillList(page, kShowJams, kJamsModes);
        SelectStored(page, kShowJams, static_cast<i32>(context.jamsDisplayMode));
        FillList(page, kInclination, kInclinations);
        shownInclination_ =
            static_cast<i32>(kSteepestTilt + 0.5 - GetPerspectiveTransform().GetTilt());
        SelectStored(page, kInclination, shownInclination_);
        page.CheckDlgButton(kHorizontalTexts, context.horizontalText);
    }

    void Apply(Dialog& page) {
        AppContext& context = doc_.context;
        bool dirty = false;
        ApplyLanguageList(page, kLanguage);
        if (!ApplyLayerList(page, context.catalog, context.GetDocumentPath(), context.redraw))
            doc_.TellCannotSave(LayersFilePath());
        if (const std::optional<i32> mode = ChosenItem(page, kShowScale))
            dirty |= Assign(context.showScale, static_cast<i8>(*mode));
        if (const std::optional<i32> step = ChosenItem(page, kAutoZoom)) {
            context.autoZoomLevel = static_cast<i8>(std::clamp(*step + 1, 1, kAutoZoomSteps));
            dirty |= context.autoZoom;
        }
        if (const std::optional<i32> mode = ChosenItem(page, kShowJams))
            dirty |= Assign(context.jamsDisplayMode, static_cast<u32>(*mode));
        const std::optional<i32> inclination = ChosenItem(page, kInclination);
        if (inclination && *inclination != shownInclination_) {
            GetPerspectiveTransform().SetTilt(kSteepestTilt - *inclination);
            dirty = true;
        }
        dirty |= Assign(context.horizontalText, page.IsDlgButtonChecked(kHorizontalTexts));
        if (dirty) context.redraw = true;
    }

    MaravelDoc& doc_;
    // The inclination item that the tilt stood for when the page was shown.
    i32 shownInclination_ = 0;
};

}  // namespace

platform::PropertyPage ViewSettingsPage(MaravelDoc& doc) {
    auto page = std::make_shared<ViewPage>(doc);
    return {
        SettingsTemplate(kViewPageTemplate, UiCodePage()),
        [page](Dialog& dialog, const DialogEvent& event) { return page->Handle(dialog, event); }};
}

}  // namespace mv
