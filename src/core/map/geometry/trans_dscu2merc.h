#pragma once

#include "core/map/geometry/trans_geo.h"

namespace mv {

// From a grid cell to the view's Mercator plane: through latitude and longitude, without the
// datum step, which a grid system has no datum for.
class jTransDSCU2Merc final : public jTransGeo {
public:
    using jTransGeo::jTransGeo;

    bool Forward(f64 x, f64 y, DoublePoint& out) const override;
    bool Backward(f64 x, f64 y, DoublePoint& out) const override;
};

}  // namespace mv
