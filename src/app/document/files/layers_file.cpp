#include "app/document/files/layers_file.h"

#include <charconv>

#include "core/map/context/map_catalog.h"
#include "platform/files/atomic_file.h"
#include "platform/files/program_folder.h"
#include "platform/files/whole_file.h"
#include "platform/text/code_page.h"
#include "platform/text/text_case.h"
#include "platform/text/text_lines.h"

namespace mv {
namespace {

constexpr std::string_view kLayersFirstLine = "#1 !dont edit 1st line!";
// A layers file is a few lines a map; one of this size is not one.
constexpr std::size_t kLargestLayersFile = std::size_t{1} << 20;

// The file name of a map document's path, after its last separator.
std::u16string_view DocumentFileName(std::u16string_view documentPath) {
    return documentPath.substr(documentPath.find_last_of(u"/\\") + 1);
}

// The name in the ANSI code page; none when it is too long or has no form there.
std::optional<std::string> StoredLayersName(std::u16string_view name) {
    if (name.empty()) return std::nullopt;
    const u32 codePage = platform::AnsiCodePage();
    std::string stored(name.size() * 2, '\0');
    const i32 length = WideToMultiByteString(codePage, name.data(), static_cast<i32>(name.size()),
                                             stored.data(), static_cast<i32>(stored.size()));
    stored.resize(static_cast<std::size_t>(std::max(length, 0)));
    if (stored.empty() || stored.size() > LayersList::kLongestName ||
        CodePageToUtf16(codePage, stored) != name) {
        return std::nullopt;
    }
    return stored;
}

// A mask written "%x": hexadecimal digits of either case, at most eight.
std::optional<u32> ParseLayersMask(std::string_view text) {
    if (text.empty() || text.size() > 8) return std::nullopt;
    u32 mask = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), mask, 16);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return mask;
}

// An item line: the name, a blank and the mask; the name may hold blanks of its own.
std::optional<LayersListItem> ParseLayersLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    const std::size_t blank = line.find_last_of(" \t");
    if (blank == std::string_view::npos || blank == 0 || blank > LayersList::kLongestName)
        return std::nullopt;
    const std::optional<u32> mask = ParseLayersMask(line.substr(blank + 1));
    if (!mask) return std::nullopt;
    return LayersListItem{std::string(line.substr(0, blank)), *mask};
}

}  // namespace

i32 LayersList::Read(const std::filesystem::path& path) {
    const std::optional<std::vector<u8>> bytes =
        platform::ReadRegularFile(path, kLargestLayersFile);
    if (!bytes) return 0;
    return ReadText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

i32 LayersList::ReadText(std::string_view text) {
    platform::SkipUtf8Mark(text);
    if (!platform::TakeLine(text).starts_with("#1 ")) return 0;
    while (!text.empty()) {
        if (std::optional<LayersListItem> item = ParseLayersLine(platform::TakeLine(text)))
            items_.push_back(std::move(*item));
    }
    return static_cast<i32>(items_.size());
}

bool LayersList::Write(const std::filesystem::path& path) const {
    std::string text(kLayersFirstLine);
    text += '\n';
    char mask[16];
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        const auto end = std::to_chars(mask, mask + sizeof mask, item->flags, 16).ptr;
        text += item->name + ' ' + std::string(mask, end) + '\n';
    }
    return platform::WriteFileAtomically(path, text);
}

i32 LayersList::Find(std::u16string_view documentPath) const {
    const std::u16string_view name = DocumentFileName(documentPath);
    if (!StoredLayersName(name)) return -1;
    const u32 codePage = platform::AnsiCodePage();
    for (std::size_t i = items_.size(); i-- > 0;) {
        if (platform::EqualIgnoringCase(CodePageToUtf16(codePage, items_[i].name), name))
            return static_cast<i32>(i);
    }
    return -1;
}

void LayersList::Set(std::u16string_view documentPath, u32 mask) {
    if (const i32 found = Find(documentPath); found >= 0) {
        items_[static_cast<std::size_t>(found)].flags = mask;
        return;
    }
    if (std::optional<std::string> name = StoredLayersName(DocumentFileName(documentPath)))
        items_.push_back(LayersListItem{std::move(*name), mask});
}

std::filesystem::path LayersFilePath() {
    return platform::ProgramFolder() / "layers";
}

void ApplyLayersFile(MapCatalog& catalog, std::u16string_view documentPath) {
    LayersList layers;
    layers.Read(LayersFilePath());
    const i32 item = layers.Find(documentPath);
    const i32 layerCount = static_cast<i32>(catalog.layerNames.size());
    if (item < 0 || layerCount == 0) return;
    const u32 mask = layers.Items()[static_cast<std::size_t>(item)].flags;
    for (i32 layer = layerCount; layer >= 1; --layer)
        catalog.SetLayerVisible(static_cast<i16>(layer), (mask >> (layer - 1) & 1) == 0);
}

}  // namespace mv
