#include "mapmaker/classic_glyphs.h"

#include <algorithm>
#include <iterator>

namespace mv::mapmaker {
namespace {

// The older fonts have few characters: kinds of sign share one where they must and keep their
// colours apart. The current font's dot is a smaller part of its em than the older disc (a
// radius of 24 against 40 units); the older arrow at the current arrow's size is about as high
// as a street's colour is wide.
constexpr GlyphCounterpart kCounterparts[] = {
    {u',', {u"S52-2", u'a', 0.6}},     // place dot: a disc
    {u't', {u"S52-5", u'j', 1.0}},     // one-way arrow along the road
    {u'F', {u"S52-6", u'F', 1.0}},     // fuel: a pump
    {u'P', {u"Planum01", u'P', 1.0}},  // parking: a P in a rounded square
    {u'H', {u"S52-5", u'U', 1.0}},     // hospital: a cross
    {u'A', {u"S52-5", u'U', 1.0}},     // pharmacy: a cross
    {u'B', {u"S52-1", u'E', 1.0}},     // police: a square on a stem
    {u'M', {u"S52-3", u'a', 1.0}},     // post office: a square
    {u'S', {u"S52-4", u']', 1.0}},     // school: a frame
    {u'T', {u"S52-1", u'I', 1.0}},     // town hall: a ball on a pole
    {u'C', {u"S52-1", u'1', 1.0}},     // place of worship: a diamond
    {u'R', {u"S52-5", u'R', 1.0}},     // restaurant: a ring
    {u'E', {u"S52-2", u'a', 1.0}},     // cafe: a disc
    {u'G', {u"S52-3", u'a', 1.0}},     // hotel: a square
    {u'I', {u"S52-1", u'!', 1.0}},     // information: a triangle with a mark
    {u'U', {u"Planum01", u',', 1.0}},  // station: a disc in a ring
};

}  // namespace

std::span<const GlyphCounterpart> ClassicGlyphList() {
    return kCounterparts;
}

std::optional<ClassicGlyph> ClassicGlyphFor(char16_t current) {
    const auto found =
        std::find_if(std::begin(kCounterparts), std::end(kCounterparts),
                     [current](const GlyphCounterpart& entry) { return entry.current == current; });
    if (found == std::end(kCounterparts)) return std::nullopt;
    return found->classic;
}

}  // namespace mv::mapmaker
