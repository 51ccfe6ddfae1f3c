#pragma once

#include <optional>
#include <span>

#include "core/map/context/map_catalog.h"
#include "core/map/support/alloc.h"

namespace mv::classic {

// The geographic box of the view, radians.
struct ViewBounds {
    f64 north = 0.0;
    f64 west = 0.0;
    f64 south = 0.0;
    f64 east = 0.0;
};

// What one frame does with the document's cells: the loaded ones it lets go, in the order the
// catalog is examined (from its last cell to its first), and the ones it draws, by ascending
// drawing order and, for equal orders, in catalog order.
struct CellChoice {
    EngineVector<CatalogCell*> unload{MV_ALLOC_TAG};
    EngineVector<CatalogCell*> draw{MV_ALLOC_TAG};
};

// The first cell's drawing order less the second's.
i32 CompareCellOrder(const CatalogCell* const* first, const CatalogCell* const* second);

// The older edition's choice of cells for a view at `scale` (already lowered for the
// perspective view). Searchable cells ('*') are drawn only while routing or residency keeps
// them loaded; any other cell is drawn when its layer is shown, its extent meets the view and the
// scale lies in its range, and kept loaded when it is resident ('&'). The routing cell ('@')
// counts as resident: the guidance may be using its router and route. None when there is no
// memory for the lists.
std::optional<CellChoice> ChooseClassicCells(std::span<CatalogCell> cells, f64 scale,
                                             const ViewBounds& view);

}  // namespace mv::classic
