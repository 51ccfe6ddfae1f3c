#include "core/map/chart_load_context.h"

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

}  // namespace mv
