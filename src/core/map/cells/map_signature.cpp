#include "core/map/cells/map_signature.h"

#include "core/map/cells/packed_record.h"

namespace mv {

bool BeginsAsMapArchive(std::span<const u8> head) {
    return head.size() >= 2 && head[0] == 'P' && head[1] == 'K';
}

bool BeginsAsMapDocument(std::span<const u8> head) {
    return BeginsAsMapArchive(head) || (head.size() >= 2 && LoadU16(head.data()) == kCellMagic);
}

}  // namespace mv
