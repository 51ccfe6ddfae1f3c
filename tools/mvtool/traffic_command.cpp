// mvtool traffic: one upload of the traffic worker from a list of passages, printing the records
// it took, what is left on the list and the exchange's result.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "commands.h"
#include "net/traffic_worker.h"
#include "service_options.h"
#include "tool_worker.h"

namespace mv::tool {
namespace {

using ARIClient::TransitRecord;

// "EDGE ENTRY EXIT" lines with "#" comments; the first is the edge driven now.
std::vector<TransitRecord> ReadTransitList(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw UsageError{"cannot read " + path};
    std::vector<TransitRecord> records;
    std::string line;
    while (std::getline(in, line)) {
        const std::string text = line.substr(0, line.find('#'));
        std::istringstream words(text);
        std::string edge;
        std::string entry;
        std::string exit;
        if (!(words >> edge)) continue;
        std::string extra;
        if (!(words >> entry >> exit) || (words >> extra))
            throw UsageError{"a transit line holds EDGE ENTRY EXIT: " + line};
        using Time = NetEditionTraits::TransitTime;
        // Times past 2^53 s would lose units on their way through a double: none is needed.
        constexpr auto kLatest =
            static_cast<Time>(std::min<u64>(std::numeric_limits<Time>::max(), u64{1} << 53));
        records.push_back({ParseNumber<i32>(edge, "an edge", -0x7FFFFFFF, 0x7FFFFFFF),
                           ParseNumber<Time>(entry, "an entry time", 0, kLatest),
                           ParseNumber<Time>(exit, "an exit time", 0, kLatest)});
    }
    return records;
}

class ListContext final : public ARIClient::TrafficContext {
public:
    explicit ListContext(std::vector<TransitRecord> records) : records_(std::move(records)) {}

    // The older worker starts only with a period, and its first exchange runs as it starts.
    u16 GetSendTrafficPeriod() const override { return NetEditionTraits::kOlder ? 1 : 0; }
    bool SetNetworkBusy(bool) override { return true; }
    std::optional<std::vector<TransitRecord>> TakeEdgeTransits() override {
        if (records_.size() < 2) return std::vector<TransitRecord>{};
        taken_.assign(records_.begin() + 1, records_.end());
        records_.resize(1);
        return taken_;
    }
    bool HasEdgeTransits() override { return records_.size() >= 2; }
    void KeepJamReports(const std::vector<TransitRecord>& reports) override {
        records_.insert(records_.end(), reports.begin(), reports.end());
    }
    std::size_t Left() const { return records_.size(); }
    const std::vector<TransitRecord>& Taken() const { return taken_; }

private:
    std::vector<TransitRecord> records_;
    std::vector<TransitRecord> taken_;
};

}  // namespace

int RunTraffic(Arguments& args) {
    ServiceOptions options;
    std::string transitsPath;
    ReadOptions(
        args,
        Joined({ServiceOptionTable(options, "ARCHIVE"),
                {Valued("--transits", "FILE", "the edge transits uploaded, EDGE ENTRY EXIT a line",
                        transitsPath)}}),
        ThrowUnexpected);
    FinishServiceOptions(options, "traffic");
    if (transitsPath.empty()) throw UsageError{"traffic needs --transits FILE"};
    ListContext context(ReadTransitList(transitsPath));
    ToolWorker worker(options, context, MapIdentity(options.map));
    if (!worker.Start()) return 1;
    // The older worker uploads as it starts: woken again once that exchange had begun, it would
    // begin a second one as the first ends, and the stop would break that off half done.
    if constexpr (NetEditionTraits::kOlder) {
        worker.WaitForExchangeAfter(0);
    } else {
        worker.WakeAndWait();
    }
    worker.Stop();
    for (const TransitRecord& record : context.Taken())
        std::printf("upload %d %llu %llu\n", record.edge,
                    static_cast<unsigned long long>(record.entry),
                    static_cast<unsigned long long>(record.exit));
    TellLostHistoryLines();
    std::printf("left %zu\nresult %d\n", context.Left(), worker.LastResult());
    return 0;
}

}  // namespace mv::tool
