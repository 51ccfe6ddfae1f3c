#include "app/document/road_edits/edit_file_path.h"

#include "core/map/context/context.h"
#include "core/route/correction_files.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"

namespace mv {

std::u16string EditFilePath(std::u16string_view path, std::u16string_view name) {
    const std::size_t nameStart = path.find_last_of(u"/\\") + 1;  // 0 without a folder
    const std::size_t dot = path.find_last_of(u'.');
    std::u16string edit(path);
    if (dot == std::u16string_view::npos || dot < nameStart) {
        edit += u'.';
    } else {
        edit.resize(dot + 1);
    }
    return edit + std::u16string(name);
}

std::filesystem::path InProgramFolder(std::u16string_view path) {
    const std::size_t nameStart = path.find_last_of(u"/\\") + 1;
    return platform::ProgramFolder() / platform::PathFromText(path.substr(nameStart));
}

i64 LoadMapRoadEdits(jContext& context, std::u16string_view documentPath) {
    const std::u16string product = EditFilePath(documentPath, kProductEditName);
    const u16 map = context.catalog.version;
    i64 date = 0;
    if (LoadRoadEdits(context, map, platform::PathFromText(product), true, &date) == 0)
        LoadRoadEdits(context, map, InProgramFolder(product), true, &date);
    LoadRoadEdits(context, map, platform::PathFromText(EditFilePath(documentPath, kUserEditName)),
                  false, nullptr);
    return date;
}

}  // namespace mv
