#include "core/map/geometry/chart_transform.h"

#include <new>

#include "core/map/geometry/trans_dscu2merc.h"
#include "core/map/geometry/trans_merc2merc.h"

namespace mv {
namespace {

jTransform* NewTransformFor(const jGeo& chartSystem, const jGeoMercator& view) {
    switch (chartSystem.ProjectionCode()) {
        case kProjectionMercator:
            // Only the Mercator system carries its code.
            return new (std::nothrow)
                jTransMerc2Merc(static_cast<const jGeoMercator&>(chartSystem), view);
        case kProjectionDscu:
            return new (std::nothrow) jTransDSCU2Merc(chartSystem, view);
        default:
            return new (std::nothrow) jTransGeo(chartSystem, view);
    }
}

}  // namespace

bool MakeChartTransform(ChartTransform& holder) {
    jTransform* made = NewTransformFor(*holder.chartSystem, *holder.viewProjection);
    if (made == nullptr) {
        if (holder.transform) holder.transform->Renew();
        return false;
    }
    holder.transform.reset(made);
    return true;
}

}  // namespace mv
