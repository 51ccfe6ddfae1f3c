#include "core/map/chart_load_context.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <type_traits>

namespace mv {

static_assert(std::is_same_v<ArchiveHandle, unzFile>);

FileLoadContext::~FileLoadContext() {
    if (file_ != nullptr) std::fclose(file_);
}

u32 FileLoadContext::Read(u32 count, u8* destination) {
    return std::fread(destination, 1, count, file_) == count ? kChartLoaded : kChartShortRead;
}

u32 FileLoadContext::Skip(u32 count) {
    return std::fseek(file_, static_cast<long>(count), SEEK_CUR) == 0 ? kChartLoaded
                                                                      : kChartShortRead;
}

u32 FileLoadContext::Seek(u32 position) {
    return std::fseek(file_, static_cast<long>(position), SEEK_SET) == 0 ? kChartLoaded
                                                                         : kChartShortRead;
}

ZipLoadContext::~ZipLoadContext() {
    unzCloseCurrentFile(archive_);
}

u32 ZipLoadContext::Read(u32 count, u8* destination) {
    // minizip reads at most what an unsigned int holds, and says how much it read.
    const int read = unzReadCurrentFile(archive_, destination, count);
    return read >= 0 && static_cast<u32>(read) == count ? kChartLoaded : kChartShortRead;
}

u32 ZipLoadContext::Skip(u32 count) {
    constexpr u32 kChunk = 256;
    u8 buffer[kChunk];
    while (count > 0) {
        const u32 piece = std::min(count, kChunk);
        if (const u32 result = Read(piece, buffer); result != kChartLoaded) return result;
        count -= piece;
    }
    return kChartLoaded;
}

u32 ZipLoadContext::Seek(u32 position) {
    const z_off_t current = unztell(archive_);
    if (current < 0 || position < static_cast<u64>(current)) return kChartBadFormat;
    return Skip(position - static_cast<u32>(current));
}

}  // namespace mv
