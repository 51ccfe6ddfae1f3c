#include "core/map/map_archive.h"

#include <minizip/unzip.h>

#include <utility>

namespace mv {

MapArchive::MapArchive(const std::filesystem::path& path) : handle_(unzOpen64(path.c_str())) {}

MapArchive::~MapArchive() {
    Close();
}

MapArchive::MapArchive(MapArchive&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)) {}

MapArchive& MapArchive::operator=(MapArchive&& other) noexcept {
    if (this != &other) {
        Close();
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

void MapArchive::Close() {
    if (handle_ != nullptr) unzClose(handle_);
    handle_ = nullptr;
}

}  // namespace mv
