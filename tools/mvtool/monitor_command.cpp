// mvtool monitor: the monitoring store as the program keeps it, and the monitoring exchanges run
// over it.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "monitoring_store_lines.h"
#include "net/monitoring_client.h"
#include "net/monitoring_store.h"
#include "platform/locks/lock_guard.h"
#include "platform/time/calendar.h"
#include "platform/time/manual_clock.h"
#include "service_options.h"

namespace mv::tool {
namespace {

// The command's own login; one exchange runs at a time anyway.
class ToolMonitoringHost final : public MonitoringHost {
public:
    explicit ToolMonitoringHost(const ServiceOptions& options) : options_(options) {}

    void GetServiceLogin(std::u16string& login, std::u16string& password, bool& hold) override {
        login = options_.login;
        password = options_.password;
        hold = options_.hold;
    }
    bool WritesHistory() override { return options_.log; }
    bool SetNetworkBusy(bool) override { return true; }

private:
    const ServiceOptions& options_;
};

int RunMonitorStore(Arguments& args) {
    std::vector<std::string> words;
    ReadOptions(args, {}, KeepWords(words, 1));
    if (words.empty()) throw UsageError{"monitor store needs a FILE"};
    const std::string& file = words[0];
    std::vector<MonitoringStoredTrack> tracks;
    LoadMonitoringStore(file, tracks);
    PrintMonitoringStore(tracks);
    return 0;
}

// "YYYY-MM-DDTHH:MM:SSZ".
platform::SystemTime ParseUtcTime(std::string_view text) {
    std::optional<platform::SystemTime> time;
    if (text.ends_with('Z')) time = platform::ParseLocalTime(text.substr(0, text.size() - 1));
    if (!time) throw UsageError{"--now takes YYYY-MM-DDTHH:MM:SSZ"};
    return *time;
}

int RunMonitorExchange(Arguments& args, bool tracks) {
    ServiceOptions options;
    std::string store;
    std::vector<u32> shown;
    u32 length = 0;
    std::optional<platform::SystemTime> now;
    const OptionTable own{
        Valued("--store", "FILE", "the monitoring store read and written",
               [&](std::string_view value) {
                   store = value;
                   options.map = store;
               }),
        Valued("--show", "ID", "shows the track of target ID (again for more)",
               [&shown](std::string_view value) {
                   shown.push_back(ParseNumber<u32>(value, "--show", 0, 0xFFFFFFFF));
               }),
        Valued("--length", "MIN", "the minutes of each track asked for",
               [&length](std::string_view value) {
                   length = ParseNumber<u32>(value, "--length", 0, 0xFFFFFFFF / 60);
               }),
        Valued("--now", "YYYY-MM-DDTHH:MM:SSZ", "a fixed time of the exchange, in UTC",
               [&now](std::string_view value) { now = ParseUtcTime(value); }),
    };
    ReadOptions(args, Joined({own, ServiceOptionTable(options, "PATH")}), ThrowUnexpected);
    FinishServiceOptions(options, tracks ? "monitor tracks" : "monitor targets");
    // A fixed "now" stands still; the waits between connect attempts move it on.
    std::optional<platform::ManualClock> clock;
    if (now) {
        clock.emplace();
        clock->utc = clock->local = *now;
        clock->sleepMovesTime = true;
    }
    ToolMonitoringHost host(options);
    MonitoringSettings settings;
    settings.lengthMinutes = length;
    settings.server = options.server;
    settings.port = options.port;
    settings.connectTimeoutSeconds = options.timeoutSeconds;
    settings.attempts = options.attempts;
    settings.attemptWaitSeconds = options.waitSeconds;
    MonitoringClient client;
    client.LoadSettings(host, settings, store);
    {
        const platform::LockGuard guard(client.StoreLock());
        for (MonitoringStoredTrack& track : client.Store())
            for (const u32 id : shown)
                if (track.id == id) track.shown = true;
    }
    const i32 outcome = tracks ? client.UpdateTracks() : client.RequestTargets();
    const platform::LockGuard guard(client.StoreLock());
    // The command line was right: what it received is printed even when the disk refuses it.
    const bool saved = outcome != 0 || SaveMonitoringStore(store, client.Store());
    if (!saved) std::fprintf(stderr, "mvtool: cannot write %s\n", store.c_str());
    std::printf("outcome %d\n", outcome);
    PrintMonitoringStore(client.Store());
    return outcome == 0 && saved ? 0 : 1;
}

}  // namespace

int RunMonitor(Arguments& args) {
    // The exchanges are the subcommands that take options.
    if (args.HelpAsked()) return RunMonitorExchange(args, false);
    if (args.Done()) throw UsageError{"monitor needs store, targets or tracks"};
    const std::string_view what = args.Take();
    if (what == "store") return RunMonitorStore(args);
    if (what == "targets") return RunMonitorExchange(args, false);
    if (what == "tracks") return RunMonitorExchange(args, true);
    ThrowUnexpected(what);
}

}  // namespace mv::tool
