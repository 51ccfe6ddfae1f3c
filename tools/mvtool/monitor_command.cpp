// mvtool monitor: the monitoring store as the program keeps it.
#include <string>
#include <vector>

#include "commands.h"
#include "monitoring_store_lines.h"
#include "net/monitoring_store.h"

namespace mv::tool {
namespace {

int RunMonitorStore(Arguments& args) {
    if (args.Done()) throw UsageError{"monitor store needs a FILE"};
    const std::string file(args.Take());
    if (!args.Done()) ThrowUnexpected(args.Take());
    std::vector<MonitoringStoredTrack> tracks;
    LoadMonitoringStore(file, tracks);
    PrintMonitoringStore(tracks);
    return 0;
}

}  // namespace

int RunMonitor(Arguments& args) {
    if (args.Done()) throw UsageError{"monitor needs store"};
    const std::string_view what = args.Take();
    if (what == "store") return RunMonitorStore(args);
    ThrowUnexpected(what);
}

}  // namespace mv::tool
