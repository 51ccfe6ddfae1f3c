#pragma once

#include <string>

#include "net/monitoring_client.h"
#include "platform/locks/mutex.h"
#include "platform/settings/settings_store.h"
#include "platform/thread_safety.h"

namespace mv {

class MaravelDoc;

// The monitoring client's host in the program: the document's service login, the context's
// network lock and redraw, and the "monitor ..." trace lines. The worker's thread reads a copy of
// the login, never the document's own settings, which the user-interface thread changes.
class DocumentMonitoringHost final : public MonitoringHost {
public:
    explicit DocumentMonitoringHost(MaravelDoc& document) : document_(document) {}

    // Takes the copy again; on the user-interface thread, whenever the settings may have changed.
    void Refresh();

    void GetServiceLogin(std::u16string& login, std::u16string& password, bool& hold) override;
    bool SetNetworkBusy(bool busy) override;
    void RequestRedraw() override;
    // "monitor targets|tracks OUTCOME".
    void OnExchange(const char* exchange, i32 outcome) override;
    // "monitor running|stopping|stopped".
    void OnState(const char* state) override;

private:
    MaravelDoc& document_;
    platform::Mutex mutex_;
    std::u16string login_ GUARDED_BY(mutex_);
    std::u16string password_ GUARDED_BY(mutex_);
    bool hold_ GUARDED_BY(mutex_) = true;
};

// The monitoring settings of the program's store, with their defaults.
MonitoringSettings ReadMonitoringSettings(const platform::SettingsStore& store);
// Writes back what the client changes: the track length, the interval and whether it runs.
void WriteMonitoringSettings(platform::SettingsStore& store, const MonitoringSettings& settings);

}  // namespace mv
