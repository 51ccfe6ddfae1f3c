#include "core/map/cells/chart_load_context.h"

#include <algorithm>

namespace mv {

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

u32 ZipLoadContext::Read(u32 count, u8* destination) {
    return member_.Read(destination, count) ? kChartLoaded : kChartShortRead;
}

u32 ZipLoadContext::Skip(u32 count) {
    return member_.Skip(count) ? kChartLoaded : kChartShortRead;
}

u32 ZipLoadContext::Seek(u32 position) {
    const u64 current = member_.Position();
    if (position < current) return kChartBadFormat;
    return Skip(position - static_cast<u32>(current));
}

u32 MemoryLoadContext::Read(u32 count, u8* destination) {
    if (count > bytes_.size() - position_) return kChartShortRead;
    std::copy_n(bytes_.data() + position_, count, destination);
    position_ += count;
    return kChartLoaded;
}

u32 MemoryLoadContext::Skip(u32 count) {
    if (count > bytes_.size() - position_) return kChartShortRead;
    position_ += count;
    return kChartLoaded;
}

u32 MemoryLoadContext::Seek(u32 position) {
    if (position > bytes_.size()) return kChartShortRead;
    position_ = position;
    return kChartLoaded;
}

}  // namespace mv
