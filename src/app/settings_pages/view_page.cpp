// The View page: language, layers, scale, auto-zoom, jams, inclination and horizontal texts.
#include <array>
#include <cstdio>
#include <memory>

#include "app/layers_file.h"
#include "app/map_documents.h"
#include "app/maravel_doc.h"
#include "app/resources/settings_templates.h"
#include "app/settings/program_settings.h"
#include "app/settings/settings_table.h"
#include "app/settings/single_settings.h"
#include "app/settings_pages/page_lists.h"
#include "app/settings_pages/settings_pages.h"
#include "app/ui_code_page.h"
#include "core/draw/view/tilted_view.h"
#include "platform/code_page.h"

namespace mv {
namespace {

using namespace view_page;
using platform::Dialog;
using platform::DialogEvent;

constexpr std::array<LocalisedItem, 3> kLanguages{
    {{u"System", u"Системный"}, {u"Russian", u"Русский"}, {u"English", u"Английский"}}};
constexpr std::array<LocalisedItem, 3> kScaleModes{
    {{u"None", u"Нет"}, {u"Linear", u"Линейный"}, {u"Numeric", u"Числовой"}}};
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

i32 StoredLanguageItem() {
    const platform::SettingsStore* store = ProgramSettings();
    const i32 language = store != nullptr ? store->GetInt(kSettingsSection, u"Language", 0) : 0;
    return language == kRussianCodePage ? 1 : language == kEnglishCodePage ? 2 : 0;
}

std::u16string AutoZoomItem(i32 step) {
    // Formatted by hand so that the decimal point does not follow the locale.
    const i32 tenths = 10 + 2 * step;
    char text[32];
    std::snprintf(text, sizeof text, "x %d.%d    (+%d%%)", tenths / 10, tenths % 10, 20 * step);
    return CodePageToUtf16(kEnglishCodePage, text);
}

std::u16string_view OffSuffix() {
    return Localised(u"   [off]", u"   [выкл.]");
}

void FillLayers(Dialog& page, const MapCatalog& catalog) {
    page.AddComboItem(
        kLayers, Localised(u"<Select Layer to Turn On/Off...>", u"<Включить/выключить слой...>"),
        0);
    page.SetComboSelection(kLayers, 0);
    if (catalog.layerNames.empty()) {
        page.EnableDlgItem(kLayers, false);
        page.EnableDlgItem(kLayersGroup, false);
        return;
    }
    std::u16string caption(Localised(u"Layers of <%s>", u"Слои карты <%s>"));
    caption.replace(caption.find(u"%s"), 2, MapTitle(catalog));
    page.SetDlgItemText(kLayersGroup, caption);
    const u32 hidden = catalog.GetHiddenLayerMask();
    for (std::size_t i = 0; i < catalog.layerNames.size(); ++i) {
        const i16 layer = static_cast<i16>(i + 1);
        std::u16string name = CodePageToUtf16(catalog.codePage, catalog.layerNames[i]);
        const bool shown = IsLayerVisible(layer, hidden);
        if (!shown) name += OffSuffix();
        page.AddComboItem(kLayers, name, shown ? layer : -layer);
    }
}

// A layer chosen: its suffix and the sign of its data flip, and the list shows item 0 again.
void ToggleLayer(Dialog& page) {
    const i32 chosen = page.ComboSelection(kLayers);
    const std::optional<platform::ComboItem> item = page.GetComboItem(kLayers, chosen);
    if (chosen <= 0 || !item) return;
    std::u16string text = item->text;
    const std::u16string_view suffix = OffSuffix();
    if (text.ends_with(suffix)) {
        text.resize(text.size() - suffix.size());
    } else {
        text += suffix;
    }
    page.DeleteComboItem(kLayers, chosen);
    page.InsertComboItem(kLayers, chosen, text, -item->data);
    page.SetComboSelection(kLayers, 0);
}

u32 ChosenLayerMask(Dialog& page) {
    u32 mask = 0;
    for (i32 i = 1; i < page.ComboCount(kLayers); ++i) {
        const std::optional<platform::ComboItem> item = page.GetComboItem(kLayers, i);
        if (item && item->data < 0 && -item->data <= 32) mask |= 1u << (-item->data - 1);
    }
    return mask;
}

void ApplyLayers(MaravelDoc& doc, Dialog& page) {
    MapCatalog& catalog = doc.context.catalog;
    if (catalog.layerNames.empty()) return;
    const u32 mask = ChosenLayerMask(page);
    if (mask == catalog.GetHiddenLayerMask()) return;
    for (std::size_t i = 0; i < catalog.layerNames.size(); ++i) {
        const i16 layer = static_cast<i16>(i + 1);
        catalog.SetLayerVisible(layer, (mask >> i & 1) == 0);
    }
    doc.context.redraw = true;
    LayersList layers;
    layers.Read(LayersFilePath());
    layers.Set(doc.context.GetDocumentPath(), mask);
    if (!layers.Write(LayersFilePath())) doc.TellCannotSave(LayersFilePath());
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
                if (event.command == kLayers) ToggleLayer(page);
                return event.command == kLayers;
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
        FillList(page, kLanguage, kLanguages);
        page.SetComboSelection(kLanguage, StoredLanguageItem());
        FillLayers(page, context.catalog);
        FillList(page, kShowScale, kScaleModes);
        SelectStored(page, kShowScale, context.showScale);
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
        if (const std::optional<i32> language = ChosenItem(page, kLanguage)) {
            const i32 codePage = *language == 1   ? kRussianCodePage
                                 : *language == 2 ? kEnglishCodePage
                                                  : 0;
            platform::SettingsStore* store = ProgramSettings();
            if (codePage != UiCodePage() && store != nullptr) WriteLanguage(*store, codePage);
        }
        ApplyLayers(doc_, page);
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
