#pragma once

#include <filesystem>

#include "core/map/chart.h"

namespace mv {

// Owns an open map archive (a zip container) and closes it when it goes.
class MapArchive {
public:
    MapArchive() = default;
    explicit MapArchive(const std::filesystem::path& path);
    ~MapArchive();
    MapArchive(MapArchive&& other) noexcept;
    MapArchive& operator=(MapArchive&& other) noexcept;
    MapArchive(const MapArchive&) = delete;
    MapArchive& operator=(const MapArchive&) = delete;

    bool IsOpen() const { return handle_ != nullptr; }
    ArchiveHandle Handle() const { return handle_; }
    void Close();

private:
    ArchiveHandle handle_ = nullptr;
};

}  // namespace mv
