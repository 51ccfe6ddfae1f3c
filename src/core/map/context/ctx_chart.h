#pragma once

#include <memory>

#include "core/map/cells/chart.h"
#include "core/map/geometry/chart_transform.h"
#include "core/map/support/owned_block.h"

namespace mv {

class jContext;
class jPresentation;
class jRouter;

// Destroys a chart's router. It is defined with the router, so that the chart holds one without
// knowing more of it than its name.
struct RouterDeleter {
    void operator()(jRouter* router) const;
};

// A cell attached to a map context: a loaded jChart with its transform to the view and its place
// in the context's list of attached charts, plus what other parts of the engine hang on it.
class jCtxChart : public jChart {
public:
    // Catalog flags of the cell: '*' and '@' (the routing cell).
    static constexpr u16 kFlagStarred = 1;
    static constexpr u16 kFlagRoutable = 2;

    jCtxChart();
    // Detaches from the context and releases everything the chart owns.
    ~jCtxChart() override;

    // Links the chart in at the tail of the context's list with a transform to its view. False,
    // and nothing changed, when it is attached already, is not a loaded cell or there is no
    // memory for the transform.
    bool Attach(jContext& context);

    jContext* Context() const { return context_; }
    const ChartTransform* Transform() const { return transform_.get(); }
    // A new transform after the view changed.
    void RenewTransform();
    jCtxChart* Previous() const { return previous_; }
    jCtxChart* Next() const { return next_; }

    u16 flags = 0;
    // The routing cell's router.
    std::unique_ptr<jRouter, RouterDeleter> router;
    // The display list and portrayal of the cell.
    std::unique_ptr<jPresentation> presentation;
    // Road-edit records.
    OwnedBlock<u32> roadEdits;

private:
    jContext* context_ = nullptr;
    std::unique_ptr<ChartTransform> transform_;
    jCtxChart* previous_ = nullptr;
    jCtxChart* next_ = nullptr;
};

// The box in chart coordinates of the view rectangle with corners (x1, y1), (x2, y2), and the box
// in view coordinates of a chart rectangle. All four corners are mapped, so a rotated view is
// covered whole; false when a corner leaves the 32-bit range (the box is still filled).
bool TransformedBounds(const ChartTransform& transform, f64 x1, f64 y1, f64 x2, f64 y2,
                       DoublePoint& min, DoublePoint& max);
bool ChartTransformBounds(const ChartTransform& transform, f64 x1, f64 y1, f64 x2, f64 y2,
                          DoublePoint& min, DoublePoint& max);

}  // namespace mv
