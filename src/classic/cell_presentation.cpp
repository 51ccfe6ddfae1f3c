#include "classic/cell_presentation.h"

#include <new>

#include "classic/pres_inform.h"

namespace mv::classic {

std::unique_ptr<jPresentation> MakeCellPresentation(jCtxChart& chart) {
    // A drawing cell is presented as the searchable cells are until the portrayal of its
    // objects takes its place: it draws none of them.
    return std::unique_ptr<jPresentation>(new (std::nothrow) jPresInform(chart));
}

}  // namespace mv::classic
