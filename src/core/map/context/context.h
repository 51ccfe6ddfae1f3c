#pragma once

#include <array>
#include <atomic>
#include <filesystem>
#include <optional>
#include <string_view>

#include "core/map/context/coverage.h"
#include "core/map/context/map_catalog.h"
#include "core/map/context/marks.h"
#include "core/map/geometry/geo_mercator.h"
#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

class jCtxChart;
class jRouter;

// An earlier view: its scale and the geographic point it showed at pixel (0, 0). Scale 0 marks an
// empty entry.
struct ViewHistoryEntry {
    f64 scale = 0.0;
    GeoPoint point;
};

// A view rectangle in screen pixels, edges inclusive.
struct ViewRect {
    i32 left = 0;
    i32 top = 0;
    i32 right = 0;
    i32 bottom = 0;
    friend constexpr bool operator==(const ViewRect&, const ViewRect&) = default;
};

// The pixel at the middle of a view rectangle.
IntPoint ViewCentre(const ViewRect& rect);

// The pixel as far right of and below the middle as the top-left corner is left of and above it.
// Bringing it to the middle is the exact opposite of bringing the corner there, so that a move and
// the move back leave the view where it was, whether the view's sides are odd or even.
IntPoint BeyondViewCentre(const ViewRect& rect);

// The map context: the one object per document around which the engine is built. It owns the
// view projection (geographic coordinates to screen pixels) and the view history, and carries the
// settings that drawing, routing and guidance read. The drawing, window, GPS and application
// contexts derive from it and override its virtual operations; its own operations call each
// other virtually, so an override also applies to the inner calls.
class jContext {
public:
    static constexpr std::size_t kHistorySize = 20;
    static constexpr std::size_t kStreetNameSize = 128;
    static constexpr std::size_t kPathSize = 260;

    // The view projection's plane is the screen: `pixelsPerMillimetre` plane units per
    // millimetre of map.
    explicit jContext(f64 pixelsPerMillimetre);
    // Destroys every attached chart.
    virtual ~jContext();
    jContext(const jContext&) = delete;
    jContext& operator=(const jContext&) = delete;

    // The passage of the vehicle from one road edge to another; nothing to record here.
    virtual i32 OnEdgeTransit(i32 fromEdge, i32 toEdge, i32 flag);
    // Shows `scale` (0 keeps it) with `geo` at the pixel `screen` (or at pixel (0, 0)); records
    // the replaced view in the history. True when the view changed.
    virtual bool SetView(f64 scale, std::optional<GeoPoint> geo, std::optional<IntPoint> screen);
    virtual bool StepBack();
    virtual bool ZoomToGeoRect(f64 latitude1, f64 longitude1, f64 latitude2, f64 longitude2,
                               f64 factor);
    // ZoomToGeoRect into `area`, a part of the view, instead of the whole view.
    bool FitGeoRect(f64 latitude1, f64 longitude1, f64 latitude2, f64 longitude2, f64 factor,
                    const ViewRect& area);
    virtual bool ZoomToScreenRect(i32 x1, i32 y1, i32 x2, i32 y2, f64 factor);
    virtual bool MoveLeft();
    virtual bool MoveUp();
    virtual bool MoveRight();
    virtual bool MoveDown();
    virtual bool ZoomIn();
    virtual bool ZoomOut();
    virtual bool MoveToGeoPoint(f64 latitude, f64 longitude);
    virtual bool MoveToScreenPoint(i32 x, i32 y);
    virtual bool ShowWholeMap();
    virtual void PlayVoicePrompt(std::string_view promptName, bool defer);
    // The open document's path; empty when there is none.
    virtual std::u16string_view GetDocumentPath() const;
    virtual bool SetScale(f64 scale);
    virtual ViewRect GetViewRect();
    virtual bool SetRotation(i32 x, i32 y, f64 radians);
    // The router of an attached chart; none here.
    virtual jRouter* GetChartRouter(jCtxChart& chart);
    virtual bool IsFullDetail();
    // Pixels by which display lists reach beyond the view.
    virtual i32 GetViewMargin();
    // Loads the not yet loaded cells of the open document that carry '*' (the routing cell with
    // its road graph); whether at least one such cell is loaded. Only a drawing context loads
    // cells: a bare one has attached what it has, and answers false.
    virtual bool LoadDocumentCells();

    bool ScreenToGeo(i32 x, i32 y, GeoPoint& geo) const;
    bool GeoToScreen(f64 latitude, f64 longitude, IntPoint& screen) const;
    f64 GetScale() const { return projection_.Scale(); }
    bool SetScreenSize(i32 width, i32 height);
    void GetProjectionBounds(f64& north, f64& west, f64& south, f64& east) const;
    void ClearHistory();
    bool HasHistory() const { return history_[0].scale != 0.0; }
    bool PlaceView(f64 scale, std::optional<GeoPoint> geo, std::optional<IntPoint> screen);
    // Keeps the view's western edge within -pi .. pi.
    void WrapLongitude();

    // Marks: search results on the map, newest first.
    MarkNode* AddMark(f64 latitude, f64 longitude, std::optional<std::u16string_view> name);
    // A mark on a map object of a chart attached to this context; it goes when the chart goes.
    // None for a chart that is not attached here.
    MarkNode* AddObjectMark(jCtxChart& chart, u32 geoRef);
    bool HasVisibleMarks() const;
    // The node's position before removal, or -1 when it is not in the list.
    i32 RemoveMark(const MarkNode* node);
    // Removes every object mark; true when there was one.
    bool RemoveMarkByName();
    // Removes every mark and hides every bookmark; true when anything changed.
    bool ClearMarks();
    BookmarkNode* AddBookmark(f64 latitude, f64 longitude);
    i32 RemoveBookmark(const BookmarkNode* node);
    // 1 loaded (a missing file loads nothing), 0 a damaged text header, or what is not a regular
    // file of at most 16 MiB (logged).
    i32 LoadBookmarks(const std::filesystem::path& path);
    // 1 written, 0 not (the old file is kept whole). Both editions keep their bookmarks in one
    // file: under the file's lock, the file as it is now takes what this context added, renamed
    // and removed since it last read or wrote it, and this context takes what others stored
    // meanwhile. A file not read whole is never replaced: it is first renamed "<name>.bad"
    // (replacing an older one), and `keptBookmarks` names it; when it cannot be renamed nothing
    // is written.
    i32 SaveBookmarks(const std::filesystem::path& path);
    // A chart is going: nothing may keep pointing into it.
    void OnChartDestroyed(const jCtxChart& chart);

    // Destroys the charts of the document's cells that need not stay loaded; the redraw flag is
    // left as it was.
    i32 UnloadCells();
    // The routing cell's chart when it is loaded.
    jCtxChart* GetLoadedRoutingChart();

    // Turn values for left, right, straight on and U-turn; a negative argument keeps the value.
    void SetLimits(i32 left, i32 right, i32 forward, i32 uTurn);
    void SetRouteDefaults(u16 warnTime, u8 warnNewRoute);

    const jGeoMercator& Projection() const { return projection_; }
    const std::array<ViewHistoryEntry, kHistorySize>& History() const { return history_; }

    // Set whenever the view, the attached cells or their visibility change; the paint redraws
    // the map while it is set and then clears it.
    std::atomic<bool> redraw{true};
    // While set, SetView records the view it replaces; automatic moves clear it around their
    // own SetView calls so that only the user's moves are recorded.
    bool recordHistory = true;
    // The cells attached to this view, in attaching order; each chart links itself in when
    // attached and out when destroyed.
    jCtxChart* attachedCharts = nullptr;
    MarkList marks;
    BookmarkList bookmarks;
    // The bookmarks as the file held them when this context last read or wrote it.
    BookmarksSeen seenBookmarks;
    // Where a save put the damaged bookmarks file aside; the shell tells the user and clears it.
    std::filesystem::path keptBookmarks;
    // The open map document.
    MapCatalog catalog;
    // The atlas of installed maps, replaced under the position lock.
    CoverageArray coverage;
    u32 splitRoad = 0;
    f64 minScale = 1000.0;
    f64 maxScale = 1000000000.0;
    i16 cross2Left = 6;
    i16 cross2Right = 2;
    i16 cross2Forward = 1;
    i16 cross2UTurn = 255;
    // The route-type flags: ignore speeds, ignore no-turn restrictions, ignore one-way rules.
    u8 routeOption1 = 0;
    u8 routeOption2 = 0;
    u8 routeOption3 = 0;
    f64 defaultSpeed = 8.333333333333334;  // m/s, 30 km/h
    f64 speedDivisor = 1.0;
    i16 straightAngle = 30;  // degrees
    // Travel statistics of the edges driven, each sum weighted by the edge's length: the edges'
    // class speeds, the speeds achieved on them (m/s x metres) and the lengths (metres).
    f64 classSpeedSum = 13.888888888888889;    // 50 km/h
    f64 achievedSpeedSum = 8.333333333333334;  // 30 km/h
    f64 lengthSum = 1.0;
    u16 warnTime = 3;  // seconds
    u8 warnNewRoute = 0;
    std::array<char16_t, kStreetNameSize> currentStreet{};
    std::array<char16_t, kStreetNameSize> nextStreet{};
    std::array<char16_t, kPathSize> mapperDir{};

protected:
    jGeoMercator projection_;
    std::array<ViewHistoryEntry, kHistorySize> history_{};

private:
    ViewRect PlaneViewRect() const;
    void PushHistory(const ViewHistoryEntry& entry);
    void DropNewestHistory();
};

}  // namespace mv
