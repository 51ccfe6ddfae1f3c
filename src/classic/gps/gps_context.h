#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <string_view>

#include "classic/draw/win_context.h"
#include "classic/gps/gps_levels.h"
#include "classic/route/route_progress.h"
#include "classic/route/transit_list.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/points.h"
#include "core/receiver/nmea_sentences.h"
#include "platform/locks/critical_section.h"
#include "platform/locks/lock_guard.h"
#include "platform/locks/mutex.h"
#include "platform/ports/serial_port.h"
#include "platform/thread_safety.h"
#include "platform/threads/event.h"
#include "platform/threads/thread.h"

namespace mv::classic {

class jPresInform;

// A route point whose latitude is this or more is not set.
inline constexpr f64 kUnsetLatitude = 3.141592653589793;

// The older edition's GPS and guidance context: the fix the COM-port thread writes, the position,
// course and speed the GPS thread takes from it, the route's start and finish, the state of the
// next manoeuvre, the guidance settings, the receiver threads with their data event, and the
// position and transit locks.
class jGPSContext : public jWinContext {
public:
    // How long the receiver may stay silent before the time-out notice.
    static constexpr u32 kSilenceLimit = 15000;
    // One read window of the COM-port thread.
    static constexpr u32 kReadWindow = 3000;
    // The characters kept of the newest GGA and RMC sentence of a window.
    static constexpr std::size_t kSentenceSlot = 127;

    explicit jGPSContext(platform::PowerNotifications& power);
    // Waits for receiver threads that a stop had to leave running: they still use the context.
    ~jGPSContext() override;

    // The view operations leave following off when they changed the view.
    bool StepBack() override;
    bool ZoomToGeoRect(f64 latitude1, f64 longitude1, f64 latitude2, f64 longitude2,
                       f64 factor) override;
    bool ZoomToScreenRect(i32 x1, i32 y1, i32 x2, i32 y2, f64 factor) override;
    bool MoveLeft() override;
    bool MoveUp() override;
    bool MoveRight() override;
    bool MoveDown() override;
    bool MoveToGeoPoint(f64 latitude, f64 longitude) override;
    // Fits the route in the view, or moves to the one end that is set; whether the view changed.
    bool ShowWholeRoute();
    // Opens the document under the transit lock; one that opened (0) frees the transit list; 7
    // when the lock cannot be had.
    i32 OpenDocument(std::u16string_view path) override;
    // The base's overlays, then, while no route is shown, the route's start and finish flags.
    void DrawOverlays(HDC dc, i32 left, i32 top, i32 right, i32 bottom) override;
    // The base's layers (the map, what lies on its roads, the marks, the scale bar) and, course
    // up, the north arrow.
    void DrawLayers(HDC dc, i32 left, i32 top, i32 right, i32 bottom) override;
    // While the receiver runs, the vehicle's markers at the shown and the predicted position
    // (and the raw fix) near `rect`: their points are kept for the guidance step and the
    // vehicle counts as drawn (position state 2).
    virtual void DrawGuidancePanel(HDC dc, const platform::Rect& rect);
    // The next manoeuvre's glyphs, distances and time left at (x, y) points from the view's top
    // left or, negative, its bottom right, texts of `size` points; without a manoeuvre the
    // route's length. A manoeuvre's distance is shown by one paint only.
    void DrawInfoPanel(HDC dc, i32 x, i32 y, i32 size);
    // The receiver's state in the view's bottom right corner moved by (dx, dy) pixels.
    void DrawStatusBars(HDC dc, i32 dx, i32 dy);
    // By showScale: 0 none, 2 the base's scale ratio, else a metric bar over a quarter of the
    // view's width at (x, y) pixels (negative: from the right or bottom), labelled in `size`
    // points.
    void DrawScaleBar(HDC dc, i32 x, i32 y, i32 size) override;
    // `text` at the eight places around (x, y) that make its halo, in the current colour.
    static void DrawHaloText(HDC dc, i32 x, i32 y, std::u16string_view text);
    // Under the paint lock, which the GPS thread takes to move the view, and not during a drag:
    // when the map or the guidance asks for it, a new frame with the status bars, the panel and
    // the vehicle; then the overlay buffer onto the window.
    void Paint(HDC dc, const platform::Rect& rect) override;
    std::optional<GeoPoint> GetRouteStart() const override;
    std::optional<GeoPoint> GetRouteFinish() const override;

    // Hooks of the application context.
    virtual void OnGpsStarted() {}
    virtual void OnTrackPoint() {}
    virtual void OnGpsStopped() {}
    // 1: the application context asks whether to report a jam.
    virtual i32 OnSlowMovement() { return 1; }
    virtual bool TurnMapToCourse(i32 x, i32 y, f64 radians) { return SetRotation(x, y, radians); }
    virtual void OnGpsDataTimeout() {}
    virtual i32 OpenComPort();
    virtual i32 CloseComPort();
    // One read window; 1 when there is something for the GPS thread.
    virtual i32 ReadGpsData();
    void SetFollowGps(bool follow, i32 unused) override;
    virtual i32 SetRouteFinish(f64 latitude, f64 longitude);
    // Announces a route the re-route search made.
    virtual void OnNewRoute();
    // The distance prompt of a manoeuvre when it is due; 1 when given (or passed over for a
    // keep manoeuvre).
    i32 BuildPromptName(i32 distance, u32 kind, i32 maneuverEdge);
    // The words of a manoeuvre kind, the last said without waiting.
    void SelectTurnWord(u32 kind);
    // The guidance's verdict on a matched fix: route-edge state, transits and prompts.
    virtual void OnEdgeTransit(i32 distance, u32 kind, i32 maneuverEdge, i32 currentEdge);
    // The transit recorder: the list moves from edge `left` to `entered` and the travel sums
    // take the edge left; 0 when either is 0 or they are the same, 1 when recorded.
    i32 OnEdgeTransit(i32 left, i32 entered, i32 onRoute) override;

    void SetWarnings(i16 distance, i16 angle, bool passedTurn, bool newRoute);
    void SetSendTrafficPeriod(u16 minutes) { trafficPeriod = minutes; }
    void SetReRoute(bool on) { reRoute = on; }
    void SetOrientSpeedLevel(i8 level);
    void SetOrientTurnLevel(i8 level);
    void SetToleranceLevel(i8 level);
    // A course above 180 degrees is kept less 360.
    void SetRouteStart(f64 latitude, f64 longitude, f64 course);
    bool GetRouteStart(GeoPoint* out) const;
    bool GetRouteFinish(GeoPoint* out) const;
    void ClearRoute();
    // 2 no signal or reset, 1 no fix, 0 a fix.
    i32 GetFixState() const;
    bool GetVehiclePosition(GeoPoint* out);
    // The transit lock: 1 enters (0 after 101 waits of 100 ms for the busy flag), 0 leaves.
    i32 Lock(bool enter);
    // Appends a jam report (24-byte record) to the transit list; 0 when it could not be kept.
    i32 AddJamReport(const EdgeTransitRecord& report);
    // Bit 0 the port is open, bit 1 the GPS runs.
    u32 GetGpsState() const;
    // While the port is closed; a read period other than 0 is stored first.
    void SetComPort(i32 port, i32 baudIndex, i32 readPeriod);

    // The receiver.
    i32 GpsOn();
    void GpsOff();
    i32 StartThreads();
    i32 StopGpsThreads();
    void ResetPositionState();
    void ReaderLoop();
    void GpsThreadLoop();
    // One sentence from its '$': 1 when it gave a fix or a quality.
    i32 HandleNmeaSentence(std::u16string_view sentence);
    // True while a thread left running by a stop still runs context code.
    bool ThreadsLeft();

    // The guidance on one fix; 1 when the map must be drawn again.
    virtual i32 GuidanceStep();
    // Hears of every route calculation: the re-route candidate it started from (from 0), or
    // kRouteRequest, and whether a route was made.
    virtual void OnRouteCalculated(i32 /*candidate*/, bool /*made*/) {}
    // A route from `start` to `finish` (radians) on the routing cell of `presentation`, under
    // the route lock; `startCourse` degrees or kNoHeading. 1 when one was made.
    i32 CalculateRoute(jPresInform& presentation, GeoPoint start, f64 startCourse, GeoPoint finish);
    // From the route start (with its course when `useStartCourse`) to the finish; 0 when either
    // is unset or there is no routing cell.
    i32 CalculateRouteToFinish(bool useStartCourse);
    void SetManeuverState(i32 distanceToFinish, i32 distanceToManeuver, i16 turnAngle,
                          i32 currentEdge, i32 sideCount, const i16* sides, u32 timeToFinish);
    // (x, y) cell units placed on the route of `presentation` under the route lock: the
    // distance to the matched point, -1 without a route of two steps, -3 when no step lies
    // within `tolerance` (cell units) in a direction `heading` (degrees or kNoHeading) allows.
    f64 MatchHeading(jPresInform& presentation, f64 x, f64 y, f64 tolerance, f64 heading,
                     f64& roadHeading, DoublePoint& point, RouteProgress* progress);
    // MatchHeading's work, with the analysis `maneuver` of the route ahead carried on.
    f64 FindRoutePosition(ManeuverInfo& maneuver, const jChart& chart, jRouter& router, f64 x,
                          f64 y, f64 tolerance, f64 heading, f64& roadHeading, DoublePoint& point,
                          RouteProgress* progress);
    // The point one second ahead of (`latitude`, `longitude`) at the speed and course taken;
    // none while standing, without a course or at a pole.
    std::optional<GeoPoint> PredictPosition(GeoPoint from) const;

    // Written by the COM-port thread; the fix state is published last.
    std::atomic<f64> fixLatitude{0.0};
    std::atomic<f64> fixLongitude{0.0};
    std::atomic<f64> fixSpeed{0.0};
    std::atomic<f64> fixCourse{kNoHeading};
    std::atomic<u32> fixTick{0};
    std::atomic<f32> fixQuality{-3.0f};
    std::atomic<u8> fixState{0};

    // Screen points of the last guidance drawing.
    std::atomic<IntPoint> markerPoint{IntPoint{}};
    std::atomic<IntPoint> predictedPoint{IntPoint{}};
    GeoPoint position GUARDED_BY(positionLock_);
    GeoPoint shownPosition;
    GeoPoint predictedPosition;
    std::atomic<f64> course{kNoHeading};
    // The heading the vehicle is drawn with: the road's where matched, else the course.
    f64 displayHeading = kNoHeading;
    std::atomic<f64> speed{0.0};
    std::atomic<f64> previousSpeed{0.0};
    std::atomic<u32> fixTime{0};
    std::atomic<u32> previousFixTime{0};
    u32 silenceLimit = kSilenceLimit;
    std::atomic<u8> positionState{0};
    // Bit 0 a panel twice as large, bit 1 on a disc of the background.
    u8 panelStyle = 0;
    std::atomic<bool> running{false};
    std::atomic<bool> follow{false};
    bool courseUp = true;
    bool reRoute = true;
    std::atomic<bool> dataSeen{false};
    bool restart = false;
    std::atomic<u8> redrawRequest{0};
    bool panelShown = false;
    bool matched = false;
    bool pinnedCar = false;
    std::atomic<f32> quality{-3.0f};
    i32 comPort = 0;
    i8 baudIndex = 3;
    i8 orientSpeedLevel = 1;
    i8 orientTurnLevel = 2;
    // 0 no scale bar, 2 the scale ratio, anything else the metric bar.
    i8 showScale = 1;
    i8 toleranceLevel = 1;
    f32 orientSpeed = kOrientSpeeds[1];
    f32 orientTurn = kOrientTurns[2];
    f32 tolerance = kTolerances[1];
    f32 rerouteQualityLimit = 0.0f;
    std::atomic<i32> readPeriod{-500};
    // The manoeuvre state.
    u32 timeToFinish = 0;
    i32 distanceToFinish = 0;
    i32 distanceToManeuver = 0;
    i32 currentEdge = 0;
    i32 routeEdge = 0;
    i32 previousRouteEdge = 0;
    i32 promptedEdge = 0;
    i16 turnAngle = 0;
    i16 warnAngle = 30;
    i16 warnDistance = 50;
    std::array<i16, 8> sideAngles{};
    i16 sideCount = 0;
    bool warnPassedTurn = true;
    bool warnNewRoute = false;
    bool aligned = false;
    GeoPoint routeStart{kUnsetLatitude, 0.0};
    GeoPoint routeFinish{kUnsetLatitude, 0.0};
    f64 startCourse = kNoHeading;
    u32 lastReportTime = 0;
    // The sentence being assembled.
    NmeaSentenceAssembler sentences;
    std::atomic<u16> trafficPeriod{0};
    TransitList transits GUARDED_BY(transitLock_);
    platform::Event dataEvent{platform::EventReset::kAuto};
    // How the port is opened; tests and tools replace it.
    platform::SerialPortOpener openPort = platform::OpenTermiosPort;

    // Values the program keeps once: the last distance to the manoeuvre of a matched fix, the
    // edge of the last words at a manoeuvre, the distance prompt's measurement, the tick of the
    // last extrapolation and the free drive's last road edge.
    i32 lastManeuverDistance = 0;
    i32 lastAnnouncedEdge = 0;
    u32 promptStartTick = 0;
    f64 promptPreviousSpeed = 0.0;
    f64 travelled = 0.0;
    std::atomic<u32> extrapolationTick{0};
    i32 lastRoadEdge = 0;

    platform::CriticalSection& PositionLock() RETURN_CAPABILITY(positionLock_) {
        return positionLock_;
    }
    platform::CriticalSection& PaintLock() RETURN_CAPABILITY(paintLock_) { return paintLock_; }
    // Guards the transit list; Lock adds the busy flag around it.
    platform::CriticalSection& TransitLock() RETURN_CAPABILITY(transitLock_) {
        return transitLock_;
    }

    // The candidate of a route calculation that is not a re-route's.
    static constexpr i32 kRouteRequest = -1;

private:
    struct SentenceSlot {
        std::array<char16_t, kSentenceSlot + 1> text{};
        std::size_t length = 0;
        u32 tick = 0;
        bool held = false;

        std::u16string_view View() const { return {text.data(), length}; }
    };
    // Keeps a finished GGA or RMC sentence in its slot.
    void KeepSentence(std::u16string_view text, u32 now);
    // Moves the fix on from the last one when a position is due.
    void Extrapolate(u32 now);
    // What a window without a GGA or RMC sentence gives.
    i32 NoSentence(bool failed, u32 now);
    // Clears the aligned flag, the sides and the route edges.
    void ClearGuidanceState();
    std::shared_ptr<platform::SerialPort> Port() const {
        const platform::LockGuard lock(portMutex_);
        return port_;
    }
    // Adds a road left after `seconds` to the travel sums.
    void AddToTravelSums(i32 edge, u64 seconds);
    // The view operations' answer, following switched off when the view changed.
    bool UnfollowWhen(bool changed);
    // The routing cell's presentation when the cell is loaded and routable; its chart in `chart`.
    jPresInform* RoutingPresentation(jCtxChart*& chart);
    // The course when the vehicle moves fast enough for it to count, else kNoHeading.
    f64 HeadingToMatch() const;
    // The tolerance in `chart`'s units at the predicted position.
    f64 ToleranceUnits(const jCtxChart& chart) const;
    // The guidance step's parts: an extrapolated fix; a received fix with a finish, true when a
    // route was made; the search for a new route from the roads around `at`; one candidate's
    // try; a drive without a finish; the end of a received fix's step.
    i32 TakeExtrapolated();
    bool FollowRoute();
    bool Reroute(jCtxChart& chart, jPresInform& presentation, DoublePoint at, f64 tol);
    bool TryCandidate(jCtxChart& chart, jPresInform& presentation, DoublePoint point,
                      i32 candidate);
    void FreeDrive();
    i32 EndStep(bool routeMade, bool panelChanged);
    // A panel text over its halo, the halo in the day's or the night's colour.
    void DrawPanelText(HDC dc, i32 x, i32 y, std::u16string_view face, i32 height, i32 weight,
                       i32 escapement, platform::ColourRef colour, std::u16string_view text);
    // The route's length in kilometres with both ends set and a route of a unit or more on the
    // loaded routing cell.
    std::optional<f64> RouteLengthKilometres();
    // Puts the vehicle in the view as following keeps it: following stays on. True when the
    // view changed.
    bool CenterOnVehicle(GeoPoint vehicle) { return PlaceVehicleInView(vehicle, courseUp); }
    // Centres or turns the followed map when the vehicle at `screen` leaves the middle of the
    // view; true when the view changed.
    bool KeepVehicleInView(IntPoint screen);

    SentenceSlot gga_;
    SentenceSlot rmc_;
    mutable platform::Mutex portMutex_;
    std::shared_ptr<platform::SerialPort> port_ GUARDED_BY(portMutex_);
    std::unique_ptr<platform::Thread> comPortThread_;
    std::unique_ptr<platform::Thread> gpsThread_;
    platform::CriticalSection positionLock_;
    platform::CriticalSection transitLock_;
    platform::CriticalSection paintLock_;
    i32 routeCandidate_ = kRouteRequest;
    // The routing cell the free drive last looked at.
    const jCtxChart* slowMovementChart_ = nullptr;
    // Set while a holder of the transit lock is in: a second entry on the same thread waits.
    std::atomic<bool> transitBusy_{false};
};

}  // namespace mv::classic
