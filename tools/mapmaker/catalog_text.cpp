#include "mapmaker/catalog_text.h"

#include <cstdio>

namespace mv::mapmaker {
namespace {

// Degrees with the precision the extents were rounded to.
std::string Degrees(const GeoBox& box) {
    char text[96];
    std::snprintf(text, sizeof text, "%.6f %.6f %.6f %.6f", box.north, box.west, box.south,
                  box.east);
    return text;
}

}  // namespace

std::string CatalogText(const CatalogInfo& info, const std::vector<CellPlan>& cells) {
    std::string text;
    text += "#title:" + info.title + '\n';
    text += "#copyright:" + info.copyright + '\n';
    text += "#codepage:1252\n";
    text += "#version:" + std::to_string(info.version) + '\n';
    text += "#scale:" + std::to_string(info.scale) + '\n';
    text += "#coverage:" + info.coverageMember + '\n';
    for (const std::string& style : info.styleMembers)
        text += "#*" + style + '\n';
    text += "1 " + Degrees(info.extent) + '\n';
    for (const CellPlan& cell : cells) {
        text += cell.flags + cell.member + ' ' + Degrees(cell.extent) + ' ' +
                std::to_string(cell.minScale) + ' ' + std::to_string(cell.maxScale) + ' ' +
                std::to_string(cell.drawOrder);
        if (!cell.layer.empty()) text += " <" + cell.layer + '>';
        text += '\n';
    }
    return text;
}

}  // namespace mv::mapmaker
