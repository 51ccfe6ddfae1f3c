// mvtool traffic: one upload of the traffic worker from a list of passages, printing the records
// it took, what is left on the list and the exchange's result.
#include <cstdio>
#include <fstream>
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
        records.push_back({ParseNumber<i32>(edge, "an edge", -0x7FFFFFFF, 0x7FFFFFFF),
                           ParseNumber<u32>(entry, "an entry time", 0, 0xFFFFFFFF),
                           ParseNumber<u32>(exit, "an exit time", 0, 0xFFFFFFFF)});
    }
    return records;
}

class ListContext final : public ARIClient::TrafficContext {
public:
    explicit ListContext(std::vector<TransitRecord> records) : records_(std::move(records)) {}

    u16 GetSendTrafficPeriod() const override { return 0; }
    bool SetNetworkBusy(bool) override { return true; }
    std::optional<std::vector<TransitRecord>> TakeEdgeTransits() override {
        if (records_.size() < 2) return std::vector<TransitRecord>{};
        taken_.assign(records_.begin() + 1, records_.end());
        records_.resize(1);
        return taken_;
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
    while (!args.Done()) {
        const std::string_view word = args.Take();
        if (word == "--transits") {
            transitsPath = args.TakeValue(word);
        } else if (!TakeServiceOption(args, word, options)) {
            ThrowUnexpected(word);
        }
    }
    FinishServiceOptions(options, "traffic");
    if (transitsPath.empty()) throw UsageError{"traffic needs --transits FILE"};
    ListContext context(ReadTransitList(transitsPath));
    ToolWorker worker(options, context, MapIdentity(options.map));
    if (!worker.Start()) return 1;
    worker.WakeAndWait();
    worker.Stop();
    for (const TransitRecord& record : context.Taken())
        std::printf("upload %d %u %u\n", record.edge, record.entry, record.exit);
    std::printf("left %zu\nresult %d\n", context.Left(), worker.LastResult());
    return 0;
}

}  // namespace mv::tool
