#include "classic/draw/cell_presentation.h"

#include <new>

#include "classic/draw/pres_1650.h"
#include "classic/draw/pres_inform.h"

namespace mv::classic {

std::unique_ptr<jPresentation> MakeCellPresentation(jCtxChart& chart) {
    if (chart.flags != 0)
        return std::unique_ptr<jPresentation>(new (std::nothrow) jPresInform(chart));
    return std::unique_ptr<jPresentation>(new (std::nothrow) jPres1650(chart));
}

}  // namespace mv::classic
