#include "app/monitoring/monitoring_host.h"

#include "app/document/maravel_doc.h"
#include "app/settings/settings_table.h"
#include "app/shell/trace.h"
#include "platform/locks/lock_guard.h"

namespace mv {

void DocumentMonitoringHost::Refresh() {
    const DocumentSettings& kept = document_.settings;
    const platform::LockGuard lock(mutex_);
    login_ = kept.login;
    password_ = kept.password;
    hold_ = kept.holdInternet;
}

void DocumentMonitoringHost::GetServiceLogin(std::u16string& login, std::u16string& password,
                                             bool& hold) {
    const platform::LockGuard lock(mutex_);
    login = login_;
    password = password_;
    hold = hold_;
}

bool DocumentMonitoringHost::SetNetworkBusy(bool busy) {
    return document_.context.SetNetworkBusy(busy);
}

void DocumentMonitoringHost::RequestRedraw() {
    document_.context.RequestRedraw(1);
}

void DocumentMonitoringHost::OnExchange(const char* exchange, i32 outcome) {
    Trace(std::string("monitor ") + exchange + " " + std::to_string(outcome));
}

void DocumentMonitoringHost::OnState(const char* state) {
    Trace(std::string("monitor ") + state);
}

MonitoringSettings ReadMonitoringSettings(const platform::SettingsStore& store) {
    const MonitoringSettings defaults;
    const auto number = [&store](std::u16string_view name, i64 fallback) {
        return store.GetInt(kSettingsSection, name, static_cast<i32>(fallback));
    };
    MonitoringSettings settings;
    settings.lengthMinutes = static_cast<u32>(number(u"MonitoringLengthTrack", 0));
    settings.intervalSeconds = static_cast<u32>(number(u"MonitoringInterval", 0));
    settings.server = store.GetString(kSettingsSection, u"MonitoringServer", defaults.server);
    settings.port = static_cast<u32>(number(u"MonitoringPort", defaults.port));
    settings.connectTimeoutSeconds = number(u"ConnectTimeout", defaults.connectTimeoutSeconds);
    settings.attempts = number(u"ConnectAttemptNum", defaults.attempts);
    settings.attemptWaitSeconds = number(u"ConnectAttemptWait", defaults.attemptWaitSeconds);
    settings.breakDistance =
        static_cast<double>(static_cast<u32>(number(u"MonitoringBreakDistance", 20000)));
    settings.breakMinutes = static_cast<u32>(number(u"MonitoringBreakTime", defaults.breakMinutes));
    settings.enabled = number(u"MonitoringEnabled", 0) != 0;
    return settings;
}

void WriteMonitoringSettings(platform::SettingsStore& store, const MonitoringSettings& settings) {
    store.SetInt(kSettingsSection, u"MonitoringLengthTrack",
                 static_cast<i32>(settings.lengthMinutes));
    store.SetInt(kSettingsSection, u"MonitoringInterval",
                 static_cast<i32>(settings.intervalSeconds));
    store.SetInt(kSettingsSection, u"MonitoringEnabled", settings.enabled ? 1 : 0);
}

}  // namespace mv
