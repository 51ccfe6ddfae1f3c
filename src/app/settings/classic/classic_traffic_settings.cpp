#include "app/settings/classic/classic_traffic_settings.h"

#include <utility>

#include "app/settings/key_codes.h"
#include "app/settings/login_scrambling.h"
#include "app/settings/settings_table.h"
#include "classic/gps/gps_context.h"

namespace mv::classic {
namespace {

// A number the document keeps in 16 bits, cut as its fields cut it.
u16 StoredShort(const platform::SettingsStore& store, std::u16string_view name, i32 fallback) {
    return static_cast<u16>(store.GetInt(kSettingsSection, name, fallback));
}

}  // namespace

DocumentSettings ReadClassicTrafficSettings(const platform::SettingsStore& store,
                                            jGPSContext& context) {
    DocumentSettings kept;
    kept.holdInternet = store.GetInt(kSettingsSection, u"HoldInternet", 1) != 0;
    context.SetSendTrafficPeriod(StoredShort(store, u"SendTrafficPeriod", 0));
    ServiceLogin login = DecodeLogin(store.GetString(kSettingsSection, u"UpdLogin", {}), kLoginKey);
    kept.login = std::move(login.login);
    kept.password = std::move(login.password);
    kept.trafficServer = store.GetString(kSettingsSection, u"TrafficServer", kServiceHost);
    kept.trafficPort = StoredShort(store, u"TrafficPort", 1966);
    kept.connectAttempts = StoredShort(store, u"ConnectAttemptNum", 3);
    kept.attemptWait = StoredShort(store, u"ConnectAttemptWait", 1);
    kept.connectTimeout = StoredShort(store, u"ConnectTimeout", 60);
    return kept;
}

DocumentSettings ReadClassicDocumentSettings(const platform::SettingsStore& store,
                                             jGPSContext& context) {
    DocumentSettings kept = ReadClassicTrafficSettings(store, context);
    kept.updateServer = store.GetString(kSettingsSection, u"UpdServer", kServiceHost);
    kept.updatePort = StoredShort(store, u"UpdPort", 1965);
    kept.updateLog = store.GetInt(kSettingsSection, u"UpdLog", 1) != 0;
    kept.updatePeriod = StoredShort(store, u"UpdPeriod", 0);
    kept.warnOnUpdateError = store.GetInt(kSettingsSection, u"WarnErrUpd", 0) != 0;
    ReadButtons(store.GetString(kSettingsSection, u"Buttons", u"C1 C2 C3 C4"), kept.keys);
    return kept;
}

}  // namespace mv::classic
