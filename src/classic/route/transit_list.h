#pragma once

#include <span>

#include "core/map/support/alloc.h"
#include "platform/int_types.h"

namespace mv::classic {

// One road-edge transit of the traffic service: seconds since 1970 by the local clock when the
// edge was entered and left (0 while on it), the edge signed by the way of travel.
struct EdgeTransitRecord {
    u64 entered = 0;
    u64 left = 0;
    i32 edge = 0;
    u32 spare = 0;
};

// The transits, the edge under the vehicle first, then the closed ones newest first, then the
// jam reports. The count is kept in 16 bits: at its limit closed transits are no longer added,
// while the open record still moves on.
class TransitList {
public:
    static constexpr std::size_t kMaxRecords = 65535;

    // `limit` records at most; tests take fewer.
    explicit TransitList(std::size_t limit = kMaxRecords) : limit_(limit) {}

    std::span<const EdgeTransitRecord> Records() const { return records_; }
    std::size_t Count() const { return records_.size(); }
    // Closes the open record at `now` and opens one for `edge`; a list without records starts
    // with it. False when memory ran out (the list as it was).
    bool Enter(i32 edge, u64 now);
    // Appends a jam report; a list without records gets a header record for the report's edge
    // first. False (the list as it was) when it is full or memory ran out.
    bool AppendReport(const EdgeTransitRecord& report, u64 now);
    void Free() { EngineVector<EdgeTransitRecord>().swap(records_); }
    // Drops every record after the first, the edge driven now: what an upload has taken.
    void KeepFirst() {
        if (records_.size() > 1) records_.resize(1);
    }

private:
    std::size_t limit_;
    EngineVector<EdgeTransitRecord> records_{MV_ALLOC_TAG};
};

}  // namespace mv::classic
