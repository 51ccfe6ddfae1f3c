#include "core/draw/navigation/edge_transit.h"

#include "core/map/cells/packed_record.h"

namespace mv {

std::vector<u8> WriteEdgeTransits(std::span<const EdgeTransit> transits) {
    std::vector<u8> bytes(transits.size() * kEdgeTransitSize);
    u8* record = bytes.data();
    for (const EdgeTransit& transit : transits) {
        StoreU32(record, transit.startTime);
        StoreU32(record + 4, transit.endTime);
        StoreI32(record + 8, transit.edge);
        record += kEdgeTransitSize;
    }
    return bytes;
}

}  // namespace mv
