// The map documents on the device: the Open command's scan and atlas, and the map's title.
#include "app/document/map_documents.h"

#include <algorithm>
#include <string>

#include "app/dialogs/scripted_dialog_answers.h"
#include "app/document/maravel_doc.h"
#include "app/shell/trace.h"
#include "app/shell/ui_code_page.h"
#include "platform/files/folder_walk.h"
#include "platform/text/code_page.h"
#include "platform/text/text.h"
#include "platform/text/text_case.h"

namespace mv {
namespace {

constexpr std::u16string_view kMapExtension = u".qmf";
// The deepest folder the scan goes into below where it starts.
constexpr i32 kDeepestFolder = 64;

bool IsMapDocumentName(std::u16string_view name) {
    return name.size() > kMapExtension.size() &&
           platform::EqualIgnoringCase(name.substr(name.size() - kMapExtension.size()),
                                       kMapExtension);
}

void ScanFolderTree(const std::filesystem::path& folder, std::vector<std::u16string>& list,
                    i32 depth) {
    using namespace platform;
    for (const FolderEntry& entry : ListFolder(folder)) {
        if ((entry.attributes & (kFileAttributeHidden | kFileAttributeSystem)) != 0) continue;
        const std::filesystem::path path = folder / Utf16ToUtf8(entry.name);
        if ((entry.attributes & kFileAttributeDirectory) != 0) {
            if (depth < kDeepestFolder) ScanFolderTree(path, list, depth + 1);
        } else if ((entry.attributes & (kFileAttributeInRom | kFileAttributeTemporary)) == 0 &&
                   IsMapDocumentName(entry.name)) {
            list.push_back(Utf8ToUtf16(path.string()));
        }
    }
}

bool InAtlas(const CoverageArray& atlas, std::u16string_view path) {
    return std::ranges::any_of(atlas.entries, [path](const CoverageEntry& entry) {
        return platform::EqualIgnoringCase(platform::Utf8ToUtf16(entry.path.string()), path);
    });
}

}  // namespace

void ScanMapFolder(const std::filesystem::path& folder, std::vector<std::u16string>& list) {
    ScanFolderTree(folder, list, 0);
}

void MaravelDoc::OnOpenMaps() {
    RequestRedraw();
    context.DrawMessage(nullptr, context.GetScanningText());
    std::vector<std::u16string> found;
    ScanMapFolder(platform::DeviceRoot(), found);
    std::vector<AtlasRow> rows;
    rows.reserve(found.size());
    for (std::u16string& path : found) {
        const bool checked = InAtlas(context.coverage, path);
        rows.push_back(AtlasRow{std::move(path), checked});
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Trace("atlas row " + std::to_string(i + 1) +
              (rows[i].checked ? " checked " : " unchecked ") + TraceQuoted(rows[i].path));
    }
    RequestRedraw();
    Trace("ask atlas");
    std::u16string chosen;
    if (const std::optional<ScriptedAtlasAnswer> queued = TakeAtlasAnswer()) {
        chosen = PlayAtlasAnswer(*queued, rows);
    } else if (dialogs.atlas) {
        chosen = dialogs.atlas(rows);
    }
    RequestRedraw();
    // In the rows' order: the atlas keeps the order the user sees, and of two maps alike the
    // first wins.
    std::vector<std::filesystem::path> selected;
    for (const AtlasRow& row : rows) {
        if (row.checked) selected.push_back(platform::PathFromText(row.path));
    }
    Trace("atlas set " + std::to_string(selected.size()));
    context.SelectDocuments(nullptr, selected);
    if (!chosen.empty()) OnOpenDocument(chosen);
}

void MaravelDoc::ShowMapTitle() {
    const std::u16string text = MapTitle(context.catalog);
    Trace("title " + TraceQuoted(text));
    if (hooks_.setTitle) hooks_.setTitle(text);
}

}  // namespace mv
