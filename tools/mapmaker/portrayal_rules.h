#pragma once

#include <string_view>

#include "mapmaker/portrayal.h"

// What the classification tables are made of: the scales at which detail leaves the map, the
// drawing ranks, and the shapes of the portrayals.
namespace mv::mapmaker::rules {

// Scale denominators above which detail is hidden. Each lies on or just past a zoom step, so
// that 1:5,000 shows every street and building, 1:50,000 the major roads over the land, and
// 1:500,000 the main network.
constexpr i32 kHouseDetail = 6000;        // house numbers, just past 1:5,000
constexpr i32 kPathDetail = 15000;        // footways, cycleways, steps, ditches, amenities
constexpr i32 kLaneDetail = 20000;        // service roads, tracks, one-way arrows, street names
constexpr i32 kBuildingDetail = 25000;    // buildings (which have cells of their own up to here)
constexpr i32 kStreetDetail = 30000;      // residential streets; place dots start above it
constexpr i32 kTownDetail = 50000;        // small places, streams, municipal boundaries, road names
constexpr i32 kMajorNameDetail = 100000;  // names of major roads: the tilted view of 1:50,000 is
                                          // drawn at twice the scale and still names them
constexpr i32 kRegionDetail = 300000;     // secondary roads
constexpr i32 kCountryDetail = 1000000;   // primary roads and railways

// Ranks of the lines: boundaries and waterways under the roads, every road's casing under every
// road's colour (both ordered by the road's importance, 0 to 15), railways over the roads and
// one-way arrows over everything.
constexpr u8 kBoundaryRank = 0;  // + 0 .. 2, the lowest admin level on top
constexpr u8 kWaterwayRank = 4;  // + 0 .. 2, the largest on top
constexpr u8 kCasingRank = 10;
constexpr u8 kRoadRank = 30;
constexpr u8 kRailwayRank = 50;
constexpr u8 kArrowRank = 60;

// Ranks of the places: dots under every text, then the texts that matter most first, since a
// text that would cover one drawn before it is left out.
constexpr u8 kDotRank = 0;
constexpr u8 kPlaceNameRank = 1;  // + 0 .. 4, cities first
constexpr u8 kSymbolRank = 10;
constexpr u8 kRoadNameRank = 20;  // + 0 .. 15, the most important road first
constexpr u8 kWaterNameRank = 40;
constexpr u8 kHouseNumberRank = 50;

constexpr Portrayal LinePortrayal(u8 rank, i32 hideAbove, bool overview,
                                  std::u16string_view style) {
    return {kClassLine, Group::Lines, rank, hideAbove, 0, overview, style, {}, {}};
}

// A name written along a line or beside a point.
constexpr Portrayal NamePortrayal(u8 rank, i32 hideAbove, bool overview, const TextLook& text) {
    return {kClassSymbol, Group::Places, rank, hideAbove, 0, overview, {}, {}, text};
}

}  // namespace mv::mapmaker::rules
