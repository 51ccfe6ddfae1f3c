#pragma once

#include <array>
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/draw/context/context_lock.h"
#include "core/draw/navigation/edge_transit.h"
#include "core/draw/navigation/fix_pass.h"
#include "core/draw/navigation/navigation_state.h"
#include "core/draw/overlays/navigation_panel.h"
#include "core/map/context/context.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/line_clipper.h"
#include "core/map/geometry/points.h"
#include "core/map/support/alloc.h"
#include "core/window/portrayal/frame_stats.h"
#include "core/window/view_context.h"
#include "platform/draw/device_context.h"
#include "platform/int_types.h"

namespace mv {

struct FontSet;
struct RasterCanvas;
struct TextAlongLineParams;
struct ChartTransform;
struct ChartLine;
class jPresentation;
using platform::ColourRef;
using platform::HDC;

// The colour state of the whole map display: by day every element keeps its own colours, at
// night the colours of map data are dimmed and the background is darker.
struct DayNightPalette {
    bool night = false;
    ColourRef background = 0;
};

// The road edge that a position was matched to while no route is followed.
struct EdgeChoice {
    u32 line = 0;
    // 1 driven along the line's point order, -1 against it, 0 either (no course to tell).
    i32 travel = 0;
    DoublePoint point;  // cell units
    // Length along the line from its first point to `point`, cell units.
    i32 offset = 0;
};

// The drawing layer of the map context: one frame of the map (the cells the view needs, in
// plan or perspective), the document and the message line, the arrow keys and the menu mode of
// the direction keys, and the navigation state that the position processing keeps for drawing.
class jDrawContext : public jViewContext {
public:
    explicit jDrawContext(f64 pixelsPerMillimetre);
    ~jDrawContext() override;

    // The viewport of the base context, kept meaningful in the perspective view and switching
    // GPS following off when the user moves the view.
    bool StepBack() override;
    bool ZoomToGeoRect(f64 latitude1, f64 longitude1, f64 latitude2, f64 longitude2,
                       f64 factor) override;
    // ZoomToGeoRect into `area`, a part of the view; in the perspective view the rectangle's
    // projection lies within the area and below the sky.
    bool FitGeoRect(f64 latitude1, f64 longitude1, f64 latitude2, f64 longitude2, f64 factor,
                    const ViewRect& area);
    bool ZoomIn() override;
    bool ZoomOut() override;
    ViewRect GetViewRect() override;
    i32 GetViewMargin() override;
    jRouter* GetChartRouter(jCtxChart& chart) override;

    virtual void DrawMarks(HDC dc);
    virtual u32 DrawCells(HDC dc, i32 left, i32 top, i32 right, i32 bottom);
    // One mark or shown bookmark: a symbol with its label, or an object's lines highlighted.
    virtual void DrawMark(HDC dc, const MarkNode& node);
    // The north arrow of a course-up map, in the top left corner.
    virtual void DrawCompass(HDC dc);
    virtual i32 OnSlowMovement(i32 edge);
    virtual void OnGpsStarted() {}
    virtual void OnTrackPoint() {}
    // Called at the end of each pass of the per-fix processing that took a position, on the GPS
    // thread under the view lock: what the pass did, for observers.
    virtual void OnFixProcessed(const FixPass&) {}
    virtual void OnGpsStopped(i32) {}
    // Draws one frame of the map into the rectangle.
    virtual void Draw(HDC dc, i32 left, i32 top, i32 right, i32 bottom);
    // Bit 0 the port is open, bit 1 the receiver threads run.
    virtual u32 GetGpsState() = 0;
    void SetFollowGps(bool on, i32 passedOn) override;
    virtual bool SetRouteFinish(f64 latitude, f64 longitude);
    virtual void OnNewRoute() = 0;
    virtual void OnRoutingChartLoaded() {}
    virtual std::u16string_view GetDrawingText() { return u"Drawing..."; }
    virtual std::u16string_view GetSeekingText() { return u"Seeking..."; }
    virtual std::u16string_view GetIndexingText() { return u"Indexing..."; }
    virtual std::u16string_view GetScanningText() { return u"Scanning..."; }
    virtual std::u16string_view GetLoadingText() { return u"Loading..."; }
    virtual jCtxChart* LoadRoutingChart();
    virtual bool RequestRotation(i32 x, i32 y, f64 course);
    virtual bool IsGuidanceStreet(std::u16string_view) { return false; }
    // The canvas whose device context `dc` is; null for any other, with "No viewport" in the
    // debugger output, since every drawing operation that gets null draws nothing.
    virtual RasterCanvas* GetSurface(HDC dc);
    virtual std::u16string ConvertDisplayText(std::u16string_view text) {
        return std::u16string(text);
    }
    virtual u32 GetTickCount() = 0;
    virtual bool GetNightPalette() = 0;
    // Enter (or leave) one of the locks below; false when it is refused.
    virtual bool LockCharts(bool enter) = 0;
    virtual bool LockView(bool enter) = 0;
    virtual bool LockPosition(bool enter) = 0;
    virtual bool LockTransits(bool enter) = 0;
    // The locks the receiver's threads share with the drawing, named for the analysis and taken
    // with ScopedLock; the navigation state says what each guards. The view lock is taken
    // before the position lock, never after it.
    ContextLock& ChartsLock() const RETURN_CAPABILITY(chartsLock_) { return chartsLock_; }
    ContextLock& ViewLock() const RETURN_CAPABILITY(navigation.viewLock) {
        return navigation.viewLock;
    }
    ContextLock& PositionLock() const RETURN_CAPABILITY(navigation.positionLock) {
        return navigation.positionLock;
    }
    ContextLock& TransitsLock() const RETURN_CAPABILITY(navigation.transitsLock) {
        return navigation.transitsLock;
    }
    virtual void DrawMessage(HDC dc, std::u16string_view text) = 0;
    // Colours of map data for the palette in force: lines and symbols keep theirs; texts and
    // fills are darkened at night (lightness x 0.5 and x 0.4, saturation x 0.5 both); panels
    // are fills, with their pale blue turned grey first.
    virtual ColourRef AdjustLineColour(ColourRef colour) { return colour; }
    virtual ColourRef AdjustTextColour(ColourRef colour);
    virtual ColourRef AdjustFillColour(ColourRef colour);
    virtual ColourRef AdjustPanelColour(ColourRef colour);
    virtual ColourRef MakeColour(i32 red, i32 green, i32 blue) = 0;
    virtual void SplitColour(ColourRef colour, i32& red, i32& green, i32& blue) = 0;
    virtual ColourRef SetDCTextColour(HDC dc, ColourRef colour) = 0;
    virtual ColourRef GetDCTextColour(HDC dc) = 0;
    virtual u32 GetFileCodePage() { return 0; }

    // Keeps the frame rectangle for a frame; in perspective narrows it (and the projection's
    // bounds) to the flat part below the horizon.
    void BeginFrameRect(i32& left, i32& top, i32& right, i32& bottom);
    // Gives back the kept frame rectangle and puts the projection's bounds back as they were
    // before BeginFrameRect.
    void EndFrameRect(i32* left, i32* top, i32* right, i32* bottom);
    // Makes the atlas of the map documents at `paths`, showing the loading text on `dc` (the
    // window; null shows none) while their coverage is read. 0 done or the same documents as
    // before (in any order and letter case), 4 out of memory.
    i32 SelectMapDocuments(HDC dc, std::span<const std::filesystem::path> paths);

    // Colours in the hue-lightness-saturation model, made and split through MakeColour and
    // SplitColour.
    ColourRef HlsToRgb(f64 hue, f64 lightness, f64 saturation);
    void RgbToHls(ColourRef colour, f64& hue, f64& lightness, f64& saturation);
    // Switches the palette and its background, and asks for the whole map to be drawn again.
    void SetNightMode(bool on);
    const DayNightPalette& Palette() const { return palette_; }

    // The default face of the map's texts.
    static std::u16string_view GetDefaultFontName() { return u"Tahoma"; }
    // The view rectangle widened on every side: 50 pixels in plan, in perspective the view's
    // height times the square of the perspective value.
    ViewRect GetViewRectWithMargin();
    // Three glyphs of the layered symbol font on one point, turned by `angle` degrees: the third
    // in yellow, the first in black over it, the second in red on top. A negative size is the
    // font size itself; a positive one gets 1.5 added.
    void DrawLayeredGlyph(HDC dc, i32 x, i32 y, f64 size, i32 angle, std::u16string_view glyphs);
    // Glyphs laid along a polyline, each turned to its segment, in the DC's text colour.
    void DrawTextAlongLine(const TextAlongLineParams& params, std::span<const IntPoint> points);
    // A text in the DC's text colour, with a halo when flags bit 4 asks for one (dark grey with
    // `darkHalo`, else white); `angle` in tenths of a degree, the font null for the default face.
    // Flags: bits 0 and 1 the style, bit 3 underline.
    void DrawHaloText(HDC dc, i32 x, i32 y, const char16_t* font, f64 size, i32 angle,
                      u32 alignment, u32 flags, bool darkHalo, std::u16string_view text);
    // The chain of arrows from a route end to its flag, when they lie 20 to 8000 pixels apart.
    void DrawRouteArrow(HDC dc, IntPoint from, IntPoint to);
    // A band of 2 x halfWidth along the polyline in the perspective view, each segment an octagon
    // with ends cut at 45 degrees, filled in the canvas colour.
    void DrawWidePolyline3D(RasterCanvas* canvas, std::span<const DoublePoint> points,
                            f64 halfWidth);
    // One line of a chart in the view, plan or perspective, in the canvas pen and colour.
    void DrawChartLine(HDC dc, const ChartTransform& transform, const ChartLine& line);
    // A dashed road band of the perspective view: dashes and gaps from `pattern`, each dash a
    // projected band of 2 x halfWidth in the canvas colour.
    void DrawDashedBand(HDC dc, std::span<const DoublePoint> points, std::span<const f64> pattern,
                        f64 halfWidth);
    // The planned route, flat-view pixels from the finish to the start: a blue band with a yellow
    // core, direction arrows toward the finish and turn arrows at its turns (route_line.cpp).
    void DrawRouteLine(HDC dc, std::span<const DoublePoint> points);
    // One visible piece of the route's band in the plan or the perspective view.
    void DrawRouteBandFlat(HDC dc, std::span<const DoublePoint> points);
    void DrawRouteBand3D(HDC dc, std::span<const DoublePoint> points);
    // One run of direction arrows, `arrowLength` long with `gap` between them, tips toward the
    // polyline's start; hollow ones show only their outline.
    void DrawDirectionArrows(HDC dc, std::span<const DoublePoint> points, f64 arrowLength, f64 gap,
                             f64 halfWidth, bool hollow, IntPoint topLeft, IntPoint bottomRight,
                             bool projected);
    // Carries traffic values per road (a line of the routing cell; values -127..127, negative
    // for none) into the road graph's speed classes and appends what changed to the jam list;
    // the number of entries added (traffic_jams.cpp).
    i32 ApplyTrafficJams(std::span<const u32> roads, std::span<const i32> forward,
                         std::span<const i32> reverse);
    // Empties the jam list and hides the jams.
    void ClearTrafficJams();
    // The road edits over the map of a layer drawing: with display bits set, the routing cell
    // loaded and the view at most 4 x the Catalog's scale (road_edits.cpp).
    void DrawRoadEditLayer(HDC dc, i32 left, i32 top, i32 right, i32 bottom);

    void EnableLabelCollision(bool on);
    f64 GetPixelsPerPoint() const { return Projection().UnitsPerMm() * 0.35278; }
    // The compass rose's radius in pixels; the rose stands about (radius + 1, radius + 1).
    i32 CompassRadius() const;
    void TogglePerspective();
    bool GetRouteStart(GeoPoint* point) const;
    bool GetRouteFinish(GeoPoint* point) const;
    void SetToleranceLevel(i32 level);
    // The map's redraw flag is kept.
    bool LoadDocumentCells() override;
    // The route start (radians) and the course there in degrees (-180..180; kNoHeading none).
    void SetRouteStart(f64 latitude, f64 longitude, f64 course);
    // Unsets both route ends and frees the route; the route view while following becomes the
    // plain route view.
    void ClearRoute();
    // The road edits shown (1 one-way, 2 no-turn, 4 speed limits); showing any loads the routing
    // cell first.
    void SetRoadEditDisplay(u32 bits);
    // A route on the routing chart `chart` from `start` to `finish` (radians), the start course in
    // degrees (kNoHeading none), under the chart presentation's lock, then the first
    // announcement. True when a route was found.
    bool CalculateRoute(jCtxChart& chart, GeoPoint start, GeoPoint finish, f64 course);
    // A route between the set ends, with the start course when `useStartCourse`; true when found.
    virtual bool CalculateRouteToFinish(bool useStartCourse);
    // Places `vehicle` (radians) at the centre of the view, or low in it in course-up mode, at
    // the current scale and without a history entry; whether the view changed.
    bool CenterOnVehicle(GeoPoint vehicle);
    // Auto-zoom on or off; switched on while the GPS runs, the scale shown is taken as the one for
    // the vehicle's speed.
    void SetAutoZoom(bool on);
    // Following off, as when the user moves the map by hand.
    void StopFollowGps();
    // The map turned to the course, or back to north-up.
    void SetCourseUp(bool on);
    // 0 plan, 1 perspective, 2 perspective while following; other values change nothing.
    void SetScreenMode(i32 mode);
    // The route in view, or the one route end set; false when none is set.
    bool ShowWholeRoute();

    // The fix setters of the receiver; each raises the new-fix flag to a real fix. SetFix and
    // SetFixPosition note the tick of the position.
    void SetFix(f64 latitude, f64 longitude, f64 speed, f64 course);
    void SetFixPosition(f64 latitude, f64 longitude);
    void SetFixQuality(f64 quality);
    // Clears the fix and the processed state when the GPS is switched on or off; the fix
    // position itself is kept.
    void ResetPositionState();
    // One pass of the per-fix processing on the GPS thread: the new fix becomes the processed
    // position and the view follows it. True when the map should be redrawn.
    bool ProcessFix();
    // Dead reckoning: where the processed speed and course take (latitude, longitude) in
    // `milliseconds`. False, with the position copied, when no prediction can be made.
    bool PredictPosition(f64 latitude, f64 longitude, u32 milliseconds, f64& outLatitude,
                         f64& outLongitude) const REQUIRES(navigation.positionLock);
    // Hands the processed speed in whole m/s to the voice guidance of `chart`'s router and keeps
    // the distance to the next manoeuvre.
    void AnnounceNextManeuver(jCtxChart& chart);
    // With `all` frees the transit list; without, cuts it to its open record.
    void TrimEdgeTransits(bool all) REQUIRES(navigation.transitsLock);
    // Records the passage from one road edge to another: matched edges (`routeSteps` 0) or two
    // route steps (1). For matched edges -1 when the new edge is driven along its line's point
    // order, 1 against it, 0 when the edges do not meet; for route steps 0.
    i32 OnEdgeTransit(i32 fromEdge, i32 toEdge, i32 routeSteps) override;
    // The closed transits to upload (all but the open record), for the Optimal and Shortest
    // route types only; empty otherwise.
    std::span<const EdgeTransit> GetEdgeTransits() const REQUIRES(navigation.transitsLock);
    // The whole transit list, its open record first, whatever the route type.
    std::span<const EdgeTransit> EdgeTransitList() const REQUIRES(navigation.transitsLock) {
        return navigation.edgeTransits;
    }
    // Appends a jam report to the transit list, opening it with a record of the report's edge
    // when empty. False when the transits lock is refused or memory runs out (the list is then
    // empty).
    bool AddJamReport(const EdgeTransit& report);
    // Switches the slow-movement detection on (its window allocated; off when that fails) or off.
    void EnableJamSuspicion(bool on);
    // One step of the slow-movement window on a fix that stays on its edge.
    void DetectSlowMovement();
    // Empties the window: the vehicle has left its edge, its route or its map.
    void ClearSlowMovement();
    // The processed position, course and speed (each output optional) when the GPS runs, the
    // position has been taken and the processed quality is not negative; false otherwise.
    bool GetVehiclePosition(GeoPoint* point, f64* course, f64* speed);
    // The processed position as it stands, read under its lock; none when the lock is refused.
    std::optional<NavPosition> ProcessedPosition() const;
    // Whether the route type is Optimal or Shortest: no-turn restrictions and one-way rules
    // kept. Only those routes' transits and slow passages are reported.
    bool KeepsRoadRules() const { return routeOption2 == 0 && routeOption3 == 0; }
    // The processed course when the processed speed is above the course-trust speed and the
    // route type is not Pedestrian; kNoHeading otherwise.
    f64 TrustedCourse() const;
    // Matches the position predicted 1500 ms ahead to a road edge of `chart` (the loaded,
    // routable routing chart, or null) while no route is followed: moves the display position
    // onto it, records the passage from the previous edge and runs the slow-movement detection.
    // The chosen line, 0 none; `choice` (optional) gets where it was matched.
    u32 ChooseRoadEdge(jCtxChart* chart, EdgeChoice* choice = nullptr);
    // 0 a fix (processed quality 0 or more), 1 no fix (-1 up to 0), 2 no signal (below -1).
    i32 GetFixState() const;

    // The fixed overlays of a frame, each drawing nothing without a canvas behind `dc`.
    // The scale bar or the numeric scale in the bottom left corner, by `showScale`.
    virtual void DrawScaleBar(HDC dc);
    // The flag on a route end.
    virtual void DrawRouteStartFlag(HDC dc, i32 x, i32 y);
    virtual void DrawRouteFinishFlag(HDC dc, i32 x, i32 y);
    // The "?" marker at a point, for a vehicle without a valid fix.
    virtual void DrawVehicleNoFix(HDC dc, i32 x, i32 y);
    // The vehicle marker with its fix dot, inside the window rectangle widened by 50 pixels.
    virtual void DrawVehicle(HDC dc, i32 left, i32 top, i32 right, i32 bottom);
    // The receiver's bars (or its no-signal symbol) by the view's bottom right corner, moved by
    // (dx, dy).
    virtual void DrawGpsStatus(HDC dc, i32 dx, i32 dy);
    // The navigation panel for the guidance state: what NavigationPanelFor says, drawn.
    virtual void DrawNavigationStatus(HDC dc);
    virtual void DrawNavigationPanel(HDC dc, const NavigationPanelRequest& request);
    // What the navigation panel is to show now; none when it shows nothing (no routing cell, or
    // not following with a route end unset).
    std::optional<NavigationPanelRequest> NavigationPanelFor();
    // The part of the view that the navigation panel leaves uncovered; the whole view when no
    // panel shows.
    ViewRect MapAreaBesidePanel();
    // Draws the pending message once and clears it.
    virtual void DrawMessageLine(HDC dc);
    // The row where the message line starts: below what covers the top of the view, so that the
    // message can be read.
    virtual i32 MessageLineTop();
    // The message line's distance from the view's left edge and from what lies above it.
    static constexpr i32 kMessageLineMargin = 3;
    // The text under the scale bar (or the numeric scale) for the view; none when the scale is
    // hidden or the bar's ends have no geographic position.
    std::optional<std::u16string> ScaleBarText();
    // The blink counters of the off-route sign, one per panel layout (top band, column).
    std::array<u32, 2> panelBlinks{};
    // Where the last DrawVehicle put the marker; none when it drew none.
    std::optional<IntPoint> vehicleDrawnAt;

    IntPoint vehicleScreenPoint;
    IntPoint predictedScreenPoint;
    f64 requestedCourse = 0.0;
    f64 autoZoomSpeed = 0.0;
    IntPoint rotationPoint;
    // The jam list: bits 0-7 the value, 8-29 the road, 30 the reverse direction only, 31 the
    // forward direction only.
    EngineVector<u32> trafficJams{EngineAllocator<u32>(MV_ALLOC_TAG)};
    // Durations of the last full frame and of its copy, in ms; the receiver's threads read them.
    std::atomic<u32> lastRedrawTime{0};
    std::atomic<u32> lastBlitTime{0};
    // What the receiver's thread and the position processing keep for the drawing.
    NavigationState navigation{*this};
    u32 silenceTimeout = 15000;
    u32 roadEditBits = 0;
    u32 jamsDisplayMode = 2;
    // Real fixes processed while an atlas is loaded; every tenth asks the atlas for the map.
    u32 atlasFixCount = 0;
    // The last processed fix tick at which the view was last centred on the vehicle.
    u32 lastCentringTick = 0;
    i8 showScale = 1;
    // 0 map, 1 perspective, 2 perspective while following the GPS.
    i8 screenMode = 0;
    i8 panelStyle = 1;
    u16 panelBlendWeight = 160;
    u32 displayCodePage = 0;
    bool showSpeed = false;
    bool jamsShown = false;
    FontSet* fontSet = nullptr;
    RasterCanvas* mapSurface = nullptr;
    RasterCanvas* overlaySurface = nullptr;
    f64 tolerance = 50.0;  // metres
    // Speed in m/s above which the course of a fix is trusted.
    f64 courseTrustSpeed = 1.0;
    bool followGps = false;
    bool courseUp = true;
    // The argument of the last RequestRedraw.
    u8 keptRedrawRequest = 0;
    bool labelCollision = false;
    // Off, the map is drawn without its names, signs and symbols (text objects, symbols and
    // labels), as bare ground.
    bool showLabels = true;
    bool horizontalText = false;
    bool rotationStep = false;
    bool rotationPending = false;
    bool autoZoom = true;
    // Setting NextTurnMode: how the next turn is shown.
    u8 nextTurnMode = 0;
    i8 autoZoomLevel = 4;
    // 3 while a frame is drawn in perspective.
    u8 perspectiveFrame = 0;
    // 2 the moving scheme: only the routing cell with its route is drawn.
    u8 displayMode = 0;
    u8 toleranceLevel = 1;
    ViewRect keptFrame{-1, -1, -1, -1};
    // What the last frame of the map drew.
    FrameStats frameStats;

protected:
    std::optional<IntPoint> UnprojectToFlat(IntPoint p) override;
    void OnDocumentOpened() override;
    // The cells DrawCells chooses for the view, in drawing order.
    std::vector<CatalogCell*> ChooseCells(f64 scale);
    void DrawSky(HDC dc, i32 left, i32 top, i32 right);

private:
    // The atlas entry of the open document (the last when several name it); -1 none.
    i32 DocumentCoverageEntry() const;
    // Ends a DrawCells that could not draw: the projection gets the whole frame back.
    void FinishFrameEarly();
    // A route flag with its one-letter caption.
    void DrawRouteFlag(HDC dc, i32 x, i32 y, const char16_t* caption);
    // An object mark: the lines of its feature, highlighted.
    void DrawObjectMark(HDC dc, const MarkNode& node);
    bool AutoZoomStep(bool (*next)(f64&));
    // Loads, attaches and presents the chart of `cell` for the search (flagged loaded-for-search
    // when the cell carries '*', routable when `routing`); null when a step fails, with
    // "<< NO MEMORY >>" when memory ran out. `presented` tells whether it came as far as its
    // presentation.
    jCtxChart* LoadSearchChart(CatalogCell& cell, bool routing, bool& presented);
    // The colour with its lightness and saturation scaled at night; as it is by day.
    ColourRef DimAtNight(ColourRef colour, f64 lightnessFactor);

    // Taken by const readers too.
    mutable ContextLock chartsLock_{*this, &jDrawContext::LockCharts};
    // The projection's bounds while BeginFrameRect has narrowed them.
    std::optional<ClipRect> keptBounds_;
    DayNightPalette palette_;
};

// The scale at one auto-zoom speed, given the scale at another: faster driving shows more.
f64 AutoZoomScale(i8 level, f64 newSpeed, f64 oldSpeed, f64 scale);

// The receiver bars left hollow for a fix quality (HDOP): one more for every 2 units, all five
// from 10 on and without a fix.
i32 HollowGpsBars(f64 quality);

}  // namespace mv
