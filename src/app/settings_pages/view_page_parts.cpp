#include "app/settings_pages/view_page_parts.h"

#include <array>

#include "app/document/files/layers_file.h"
#include "app/document/map_title.h"
#include "app/resources/settings_templates.h"
#include "app/settings/program_settings.h"
#include "app/settings/settings_table.h"
#include "app/settings/single_settings.h"
#include "app/settings_pages/page_lists.h"
#include "app/shell/ui_code_page.h"
#include "platform/text/code_page.h"

namespace mv {
namespace {

using namespace view_page;
using platform::Dialog;

constexpr std::array<LocalisedItem, 3> kLanguages{
    {{u"System", u"Системный"}, {u"Russian", u"Русский"}, {u"English", u"Английский"}}};
constexpr std::array<LocalisedItem, 3> kScaleModes{
    {{u"None", u"Нет"}, {u"Linear", u"Линейный"}, {u"Numeric", u"Числовой"}}};

i32 StoredLanguageItem() {
    const platform::SettingsStore* store = ProgramSettings();
    const i32 language = store != nullptr ? store->GetInt(kSettingsSection, u"Language", 0) : 0;
    return language == kRussianCodePage ? 1 : language == kEnglishCodePage ? 2 : 0;
}

std::u16string_view OffSuffix() {
    return Localised(u"   [off]", u"   [выкл.]");
}

u32 ChosenLayerMask(Dialog& page) {
    u32 mask = 0;
    for (i32 i = 1; i < page.ComboCount(kLayers); ++i) {
        const std::optional<platform::ComboItem> item = page.GetComboItem(kLayers, i);
        if (item && item->data < 0 && -item->data <= 32) mask |= 1u << (-item->data - 1);
    }
    return mask;
}

}  // namespace

void InitLanguageList(Dialog& page, u32 id) {
    FillList(page, id, kLanguages);
    page.SetComboSelection(id, StoredLanguageItem());
}

void ApplyLanguageList(Dialog& page, u32 id) {
    const std::optional<i32> language = ChosenItem(page, id);
    if (!language) return;
    const i32 codePage = *language == 1 ? kRussianCodePage : *language == 2 ? kEnglishCodePage : 0;
    platform::SettingsStore* store = ProgramSettings();
    if (codePage != UiCodePage() && store != nullptr) WriteLanguage(*store, codePage);
}

void FillLayerList(Dialog& page, const MapCatalog& catalog) {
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

bool HandleLayerCommand(Dialog& page, u32 command) {
    if (command != kLayers) return false;
    // A layer chosen: its suffix and the sign of its data flip, and the list shows item 0 again.
    const i32 chosen = page.ComboSelection(kLayers);
    const std::optional<platform::ComboItem> item = page.GetComboItem(kLayers, chosen);
    if (chosen <= 0 || !item) return true;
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
    return true;
}

bool ApplyLayerList(Dialog& page, MapCatalog& catalog, std::u16string_view documentPath,
                    std::atomic<bool>& redraw) {
    if (catalog.layerNames.empty()) return true;
    const u32 mask = ChosenLayerMask(page);
    if (mask == catalog.GetHiddenLayerMask()) return true;
    for (std::size_t i = 0; i < catalog.layerNames.size(); ++i) {
        const i16 layer = static_cast<i16>(i + 1);
        catalog.SetLayerVisible(layer, (mask >> i & 1) == 0);
    }
    redraw = true;
    LayersList layers;
    layers.Read(LayersFilePath());
    layers.Set(documentPath, mask);
    return layers.Write(LayersFilePath());
}

void InitScaleList(Dialog& page, i32 showScale) {
    FillList(page, kShowScale, kScaleModes);
    SelectStored(page, kShowScale, showScale);
}

}  // namespace mv
