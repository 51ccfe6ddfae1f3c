#include "core/draw/route/jam_form.h"

namespace mv {

JamForm JamFormFor(u32 mode, f64 referenceScale, f64 viewScale, bool perspectiveFrame,
                   f64 bandWidth) {
    // A perspective frame shows the ground nearer than its scale says.
    const f64 scale = viewScale * (perspectiveFrame ? 0.75 : 1.0);
    JamForm form;
    form.far = referenceScale * 5 < scale;
    form.bands = mode == 1 || (form.far && !perspectiveFrame);
    // Seen from far off in perspective the band keeps its place beside the road on the ground.
    form.bandOffset = perspectiveFrame && scale > 20000.0
                          ? bandWidth / (scale * 3.3333333333333335e-05)
                          : bandWidth;
    return form;
}

}  // namespace mv
