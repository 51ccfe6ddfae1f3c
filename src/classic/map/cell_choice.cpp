#include "classic/map/cell_choice.h"

#include <algorithm>

namespace mv::classic {

i32 CompareCellOrder(const CatalogCell* const* first, const CatalogCell* const* second) {
    return i32{(*first)->drawOrder} - i32{(*second)->drawOrder};
}

std::optional<CellChoice> ChooseClassicCells(std::span<CatalogCell> cells, f64 scale,
                                             const ViewBounds& view) {
    CellChoice choice;
    // Room for every cell first, so that the walk below cannot run out of memory half-way.
    if (!ReserveOrRefuse(choice.unload, cells.size()) ||
        !ReserveOrRefuse(choice.draw, cells.size())) {
        return std::nullopt;
    }
    const auto letGo = [&choice](CatalogCell& cell) {
        if (cell.chart != nullptr) choice.unload.push_back(&cell);
    };
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
        CatalogCell& cell = *it;
        const bool resident = cell.HasAmpFlag() || cell.IsRoutingCell();
        if (cell.HasStarFlag()) {
            if (!resident) {
                letGo(cell);
            } else if (cell.chart != nullptr) {
                choice.draw.push_back(&cell);
            }
        } else if (cell.MatchesView(scale, view.north, view.west, view.south, view.east)) {
            choice.draw.push_back(&cell);
        } else if (!resident) {
            letGo(cell);
        }
    }
    // Examined from the last cell, listed from the first: equal orders keep the catalog's.
    std::reverse(choice.draw.begin(), choice.draw.end());
    std::stable_sort(
        choice.draw.begin(), choice.draw.end(),
        [](const CatalogCell* a, const CatalogCell* b) { return CompareCellOrder(&a, &b) < 0; });
    return choice;
}

}  // namespace mv::classic
