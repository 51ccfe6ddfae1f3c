#include "app/view/classic/classic_app_context.h"

namespace mv::classic {

// The fix the guidance step took, with its quality.
void AppContext::OnTrackPoint() {
    if (trackLog_.IsOpen()) trackLog_.Position(fixLatitude, fixLongitude, quality);
}

}  // namespace mv::classic
