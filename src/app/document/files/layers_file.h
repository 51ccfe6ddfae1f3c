#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/int_types.h"

namespace mv {

class MapCatalog;

// The hidden layers of one map document: its file name, without the folder, in the ANSI code
// page, and the mask whose bit n hides layer n + 1.
struct LayersListItem {
    std::string name;
    u32 flags = 0;
};

// The layers file "layers" beside the program: the layers the user hid, per map document. It is
// read and written whole; no list is kept between two uses.
class LayersList {
public:
    // The longest name an item holds; longer names are neither stored nor matched.
    static constexpr std::size_t kLongestName = 63;

    // Appends the items of the file at `path`: their count, or 0 when it cannot be read or its
    // first line does not begin with "#1 ".
    i32 Read(const std::filesystem::path& path);
    // The same over the file's text.
    i32 ReadText(std::string_view text);
    // Writes the whole file, the last item first, through a temporary file renamed over it;
    // false when it cannot be written.
    bool Write(const std::filesystem::path& path) const;
    // The index of the item of the map document at `documentPath`, the last one of that name
    // in any case; -1 when there is none.
    i32 Find(std::u16string_view documentPath) const;
    // Gives the map document's item `mask`, adding the item when there is none; a name that is
    // too long or has no form in the ANSI code page is not stored.
    void Set(std::u16string_view documentPath, u32 mask);

    std::span<const LayersListItem> Items() const { return items_; }

private:
    std::vector<LayersListItem> items_;
};

// The layers file of the program.
std::filesystem::path LayersFilePath();

// Shows and hides the layers of the open map `catalog` as the program's layers file keeps them
// for the map document `documentPath`; a map the file does not name keeps its layers as they are.
void ApplyLayersFile(MapCatalog& catalog, std::u16string_view documentPath);

}  // namespace mv
