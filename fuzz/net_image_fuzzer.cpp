// Random images through the readers of the network services' records: texts in every length
// form, times in both forms, file packages and requests. No length or count is taken on trust,
// and whatever reads writes again to an image that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "net/archive_image.h"
#include "net/service_records.h"

namespace {

using namespace mv;

template <typename Record>
void ReadAndWriteAgain(std::span<const u8> bytes) {
    ImageReader reader(bytes);
    Record record;
    if (!record.Serialize(reader)) return;
    CMemFileEx file;
    ImageWriter writer(file);
    record.Serialize(writer);
    ImageReader again(file.bytes);
    Record reread;
    if (!reread.Serialize(again) || again.Remaining() != 0) std::abort();
    CMemFileEx second;
    ImageWriter secondWriter(second);
    reread.Serialize(secondWriter);
    if (second.bytes != file.bytes) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const u8> bytes(data, size);
    ReadAndWriteAgain<CFilePackage>(bytes);
    ReadAndWriteAgain<CRequest>(bytes);
    ImageReader fields(bytes);
    std::u16string text;
    i64 seconds = 0;
    while (fields.ReadString(text) && fields.ReadTime(seconds)) {
    }
    return 0;
}
