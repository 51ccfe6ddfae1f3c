#include "classic/route/transit_list.h"

#include <algorithm>

namespace mv::classic {
namespace {

// Room for `extra` more records, doubling as the list grows; false when memory ran out.
bool MakeRoom(EngineVector<EdgeTransitRecord>& records, std::size_t extra, std::size_t limit) {
    const std::size_t needed = records.size() + extra;
    if (needed <= records.capacity()) return true;
    return ReserveOrRefuse(records, std::min(std::max(needed, 2 * records.capacity()), limit));
}

}  // namespace

bool TransitList::Enter(i32 edge, u64 now) {
    if (records_.empty()) {
        if (!MakeRoom(records_, 1, limit_)) return false;
        records_.push_back({now, 0, edge, 0});
        return true;
    }
    EdgeTransitRecord& open = records_.front();
    if (records_.size() >= limit_) {
        // No room to keep the closed one: the open record moves to the new edge.
        open = {now, 0, edge, 0};
        return true;
    }
    if (!MakeRoom(records_, 1, limit_)) return false;
    EdgeTransitRecord closed = records_.front();
    closed.left = now;
    records_.front() = {now, 0, edge, 0};
    records_.insert(records_.begin() + 1, closed);
    return true;
}

bool TransitList::AppendReport(const EdgeTransitRecord& report, u64 now) {
    const std::size_t header = records_.empty() ? 1 : 0;
    if (records_.size() + header + 1 > limit_) return false;
    if (!MakeRoom(records_, header + 1, limit_)) return false;
    if (header != 0) records_.push_back({now, 0, report.edge, 0});
    records_.push_back(report);
    return true;
}

}  // namespace mv::classic
