#include "app/settings/single_settings.h"

#include <numbers>

#include "app/settings/atlas_setting.h"
#include "app/settings/setting_conversions.h"
#include "app/settings/settings_table.h"
#include "app/shell/ui_code_page.h"

namespace mv {

bool WriteRouteFinish(platform::SettingsStore& store, f64 latitude, f64 longitude) {
    const bool unset = latitude >= std::numbers::pi;
    store.SetInt(kSettingsSection, u"FinishLat", unset ? 0 : StoredAngle(latitude));
    store.SetInt(kSettingsSection, u"FinishLon", unset ? 0 : StoredAngle(longitude));
    return store.Flush();
}

void SetRecentFile(platform::SettingsStore& store, std::u16string_view path) {
    store.SetString(kSettingsSection, u"RecentFile", path);
}

bool WriteRecentFile(platform::SettingsStore& store, std::u16string_view path) {
    SetRecentFile(store, path);
    return store.Flush();
}

bool WriteLanguage(platform::SettingsStore& store, i32 codePage) {
    store.SetInt(kSettingsSection, u"Language", codePage);
    return store.Flush();
}

InterfaceLanguage ChooseInterfaceLanguage(platform::SettingsStore& store,
                                          std::u16string_view deviceLanguage) {
    const i32 stored = store.GetInt(kSettingsSection, u"Language", UiCodePage());
    if (stored != 0) return {stored, false};
    if (deviceLanguage == u"Russian") return {kRussianCodePage, false};
    if (deviceLanguage == u"English") return {kEnglishCodePage, false};
    WriteLanguage(store, kEnglishCodePage);
    return {kEnglishCodePage, true};
}

std::vector<std::filesystem::path> ReadAtlasPaths(const platform::SettingsStore& store) {
    return AtlasPaths(store.GetString(kSettingsSection, u"Atlas", u""));
}

}  // namespace mv
