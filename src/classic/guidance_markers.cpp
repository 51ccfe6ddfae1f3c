// What the guidance drawing leaves for the guidance step: where the vehicle's markers stand.
#include "classic/gps_context.h"

namespace mv::classic {

void jGPSContext::DrawOverlays(HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    jWinContext::DrawOverlays(dc, left, top, right, bottom);
    DrawGuidancePanel(dc);
}

void jGPSContext::DrawGuidancePanel(HDC) {
    if (positionState == 0) return;
    IntPoint marker;
    IntPoint predicted;
    GeoToScreen(shownPosition.latitude, shownPosition.longitude, marker);
    GeoToScreen(predictedPosition.latitude, predictedPosition.longitude, predicted);
    markerPoint = marker;
    predictedPoint = predicted;
    positionState = 2;
}

}  // namespace mv::classic
