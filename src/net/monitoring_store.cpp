#include "net/monitoring_store.h"

#include <string_view>

#include "platform/atomic_file.h"
#include "platform/program_folder.h"
#include "platform/whole_file.h"

namespace mv {
namespace {

// No store the program writes comes near this; a larger file is not a store.
constexpr std::size_t kLargestStore = 16u << 20;

}  // namespace

std::filesystem::path MonitoringStorePath() {
    return platform::ProgramPathWithExtension("mon");
}

void ReadMonitoringStore(std::span<const u8> image, std::vector<MonitoringStoredTrack>& tracks) {
    const std::size_t first = tracks.size();
    ImageReader reader(image);
    SerializeList(tracks, reader);
    for (std::size_t i = first; i < tracks.size(); ++i)
        OrderByTime(tracks[i].points);
}

void LoadMonitoringStore(const std::filesystem::path& path,
                         std::vector<MonitoringStoredTrack>& tracks) {
    const auto bytes = platform::ReadRegularFile(path, kLargestStore);
    if (bytes) ReadMonitoringStore(*bytes, tracks);
}

bool SaveMonitoringStore(const std::filesystem::path& path,
                         const std::vector<MonitoringStoredTrack>& tracks) {
    CMemFileEx file;
    ImageWriter image(file);
    SerializeList(tracks, image);
    return platform::WriteFileAtomically(
        path,
        std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()));
}

}  // namespace mv
