#include "truetype_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <map>

namespace mv::ttf {
namespace {

// Big-endian bytes, as every table of the file holds its numbers.
class Bytes {
public:
    void U8(u32 value) { data_.push_back(static_cast<u8>(value)); }
    void U16(u32 value) {
        U8(value >> 8);
        U8(value);
    }
    void I16(i32 value) { U16(static_cast<u32>(value) & 0xFFFFu); }
    void U32(u32 value) {
        U16(value >> 16);
        U16(value);
    }
    void Zeros(std::size_t count) { data_.insert(data_.end(), count, 0); }
    void Append(const std::vector<u8>& bytes) {
        data_.insert(data_.end(), bytes.begin(), bytes.end());
    }
    void PadTo4() {
        while (data_.size() % 4 != 0)
            U8(0);
    }
    void PutU32At(std::size_t at, u32 value) {
        for (int i = 0; i < 4; ++i)
            data_[at + i] = static_cast<u8>(value >> (24 - 8 * i));
    }
    std::size_t Size() const { return data_.size(); }
    const std::vector<u8>& Data() const { return data_; }

private:
    std::vector<u8> data_;
};

// The sum of the data as big-endian 32-bit words, the last one padded with zeros.
u32 CheckSum(const std::vector<u8>& data) {
    u32 sum = 0;
    for (std::size_t i = 0; i < data.size(); i += 4) {
        u32 word = 0;
        for (std::size_t k = 0; k < 4; ++k)
            word = (word << 8) | (i + k < data.size() ? data[i + k] : 0u);
        sum += word;
    }
    return sum;
}

struct Box {
    i32 xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool empty = true;

    void Add(const OutlinePoint& p) {
        if (empty) {
            xMin = xMax = p.x;
            yMin = yMax = p.y;
            empty = false;
            return;
        }
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    void Add(const Box& other) {
        if (other.empty) return;
        Add(OutlinePoint{other.xMin, other.yMin});
        Add(OutlinePoint{other.xMax, other.yMax});
    }
};

Box Bounds(const TrueTypeGlyph& glyph) {
    Box box;
    for (const auto& contour : glyph.contours)
        for (const OutlinePoint& p : contour)
            box.Add(p);
    return box;
}

std::size_t PointCount(const TrueTypeGlyph& glyph) {
    std::size_t count = 0;
    for (const auto& contour : glyph.contours)
        count += contour.size();
    return count;
}

// A simple glyph: every point on the outline, coordinates as 16-bit steps from the last.
std::vector<u8> GlyphData(const TrueTypeGlyph& glyph) {
    Bytes out;
    if (glyph.contours.empty()) return out.Data();
    const Box box = Bounds(glyph);
    out.I16(static_cast<i32>(glyph.contours.size()));
    out.I16(box.xMin);
    out.I16(box.yMin);
    out.I16(box.xMax);
    out.I16(box.yMax);
    std::size_t last = 0;
    for (const auto& contour : glyph.contours) {
        last += contour.size();
        out.U16(static_cast<u32>(last - 1));
    }
    out.U16(0);  // no instructions
    constexpr u32 kOnCurve = 0x01;
    for (std::size_t i = 0; i < last; ++i)
        out.U8(kOnCurve);
    OutlinePoint previous;
    for (const auto& contour : glyph.contours) {
        for (const OutlinePoint& p : contour) {
            out.I16(p.x - previous.x);
            previous.x = p.x;
        }
    }
    for (const auto& contour : glyph.contours) {
        for (const OutlinePoint& p : contour) {
            out.I16(p.y - previous.y);
            previous.y = p.y;
        }
    }
    out.PadTo4();
    return out.Data();
}

struct GlyphTables {
    std::vector<u8> glyf;
    std::vector<u8> loca;
    std::vector<u8> hmtx;
    Box bounds;
    u16 advanceMax = 0;
    i32 minLeftBearing = std::numeric_limits<i32>::max();
    i32 minRightBearing = std::numeric_limits<i32>::max();
    i32 maxExtent = std::numeric_limits<i32>::min();
    std::size_t maxPoints = 0;
    std::size_t maxContours = 0;
    u32 advanceSum = 0;
};

GlyphTables WriteGlyphs(const TrueTypeFont& font) {
    GlyphTables tables;
    Bytes glyf, loca, hmtx;
    for (const TrueTypeGlyph& glyph : font.glyphs) {
        loca.U32(static_cast<u32>(glyf.Size()));
        glyf.Append(GlyphData(glyph));
        const Box box = Bounds(glyph);
        hmtx.U16(glyph.advance);
        hmtx.I16(box.empty ? 0 : box.xMin);
        tables.bounds.Add(box);
        tables.advanceMax = std::max(tables.advanceMax, glyph.advance);
        tables.advanceSum += glyph.advance;
        if (!box.empty) {
            tables.minLeftBearing = std::min(tables.minLeftBearing, box.xMin);
            tables.minRightBearing = std::min(tables.minRightBearing, glyph.advance - box.xMax);
            tables.maxExtent = std::max(tables.maxExtent, box.xMax);
        }
        tables.maxPoints = std::max(tables.maxPoints, PointCount(glyph));
        tables.maxContours = std::max(tables.maxContours, glyph.contours.size());
    }
    loca.U32(static_cast<u32>(glyf.Size()));
    if (tables.bounds.empty) tables.minLeftBearing = tables.minRightBearing = tables.maxExtent = 0;
    tables.glyf = glyf.Data();
    tables.loca = loca.Data();
    tables.hmtx = hmtx.Data();
    return tables;
}

std::vector<u8> Head(const TrueTypeFont& font, const Box& bounds) {
    Bytes out;
    out.U32(0x00010000);  // version
    out.U32(0x00010000);  // font revision
    out.U32(0);           // check sum adjustment, set once the whole file is known
    out.U32(0x5F0F3CF5);  // magic number
    out.U16(0x0009);      // baseline at y = 0, whole pixels per em
    out.U16(font.unitsPerEm);
    out.Zeros(16);  // created and modified: no dates, so that every build writes the same bytes
    out.I16(bounds.xMin);
    out.I16(bounds.yMin);
    out.I16(bounds.xMax);
    out.I16(bounds.yMax);
    out.U16(0);  // regular
    out.U16(8);  // smallest readable size
    out.I16(2);  // mixed directions
    out.I16(1);  // long loca offsets
    out.I16(0);
    return out.Data();
}

std::vector<u8> HorizontalHeader(const TrueTypeFont& font, const GlyphTables& glyphs) {
    Bytes out;
    out.U32(0x00010000);
    out.I16(font.ascent);
    out.I16(-font.descent);
    out.I16(0);  // line gap
    out.U16(glyphs.advanceMax);
    out.I16(glyphs.minLeftBearing);
    out.I16(glyphs.minRightBearing);
    out.I16(glyphs.maxExtent);
    out.I16(1);  // upright caret
    out.I16(0);
    out.I16(0);
    out.Zeros(8);
    out.I16(0);  // metric data format
    out.U16(static_cast<u32>(font.glyphs.size()));
    return out.Data();
}

std::vector<u8> MaximumProfile(const TrueTypeFont& font, const GlyphTables& glyphs) {
    Bytes out;
    out.U32(0x00010000);
    out.U16(static_cast<u32>(font.glyphs.size()));
    out.U16(static_cast<u32>(glyphs.maxPoints));
    out.U16(static_cast<u32>(glyphs.maxContours));
    out.U16(0);     // composite points
    out.U16(0);     // composite contours
    out.U16(2);     // zones
    out.Zeros(18);  // no twilight points, storage, functions, instructions or components
    return out.Data();
}

std::vector<u8> WindowsMetrics(const TrueTypeFont& font, const GlyphTables& glyphs) {
    const i32 em = font.unitsPerEm;
    const u32 firstCode = font.codes.empty() ? 0 : font.codes.front().first;
    const u32 lastCode = font.codes.empty() ? 0 : font.codes.back().first;
    Bytes out;
    out.U16(4);  // version
    out.I16(font.glyphs.empty() ? 0 : static_cast<i32>(glyphs.advanceSum / font.glyphs.size()));
    out.U16(400);                  // weight
    out.U16(5);                    // width
    out.U16(0);                    // embedding allowed
    for (int i = 0; i < 2; ++i) {  // subscript, then superscript: size, then offset
        out.I16(em * 13 / 20);
        out.I16(em * 7 / 10);
        out.I16(0);
        out.I16(i == 0 ? em * 7 / 50 : em * 12 / 25);
    }
    out.I16(em / 20);  // strike-out thickness
    out.I16(em / 4);   // strike-out height
    out.I16(0);        // family class
    out.Zeros(10);     // panose
    out.Zeros(16);     // unicode ranges
    out.U8('M');
    out.U8('R');
    out.U8('V');
    out.U8('L');
    out.U16(0x0040);  // regular
    out.U16(std::min<u32>(firstCode, 0xFFFF));
    out.U16(std::min<u32>(lastCode, 0xFFFF));
    out.I16(font.ascent);
    out.I16(-font.descent);
    out.I16(0);
    out.U16(static_cast<u32>(std::max<i32>(font.ascent, glyphs.bounds.yMax)));
    out.U16(static_cast<u32>(std::max<i32>(font.descent, -glyphs.bounds.yMin)));
    out.U32(1);  // Latin 1
    out.U32(0);
    out.I16(em / 2);  // x height
    out.I16(em * 7 / 10);
    out.U16(0);   // default character: the missing glyph
    out.U16(32);  // break character
    out.U16(1);   // context
    return out.Data();
}

// A Windows Unicode map (3, 1) in format 4: a segment for each run of characters whose glyphs
// follow one another, then the closing segment.
std::vector<u8> CharacterMap(const TrueTypeFont& font) {
    struct Segment {
        u16 first, last, glyph;
    };
    std::vector<Segment> segments;
    for (const auto& [code, glyph] : font.codes) {
        if (code == 0xFFFF) continue;
        if (!segments.empty() && segments.back().last + 1 == code &&
            segments.back().glyph + (code - segments.back().first) == glyph) {
            segments.back().last = code;
        } else {
            segments.push_back(Segment{code, code, glyph});
        }
    }
    segments.push_back(Segment{0xFFFF, 0xFFFF, 0});
    const u32 count = static_cast<u32>(segments.size());
    const u32 searchRange = 2 * std::bit_floor(count);
    Bytes sub;
    sub.U16(4);
    sub.U16(16 + 8 * count);
    sub.U16(0);  // language
    sub.U16(2 * count);
    sub.U16(searchRange);
    sub.U16(static_cast<u32>(std::bit_width(std::bit_floor(count)) - 1));
    sub.U16(2 * count - searchRange);
    for (const Segment& s : segments)
        sub.U16(s.last);
    sub.U16(0);
    for (const Segment& s : segments)
        sub.U16(s.first);
    for (const Segment& s : segments)
        sub.U16(s.first == 0xFFFF ? 1u : (s.glyph - s.first) & 0xFFFFu);
    for (std::size_t i = 0; i < segments.size(); ++i)
        sub.U16(0);
    Bytes out;
    out.U16(0);
    out.U16(1);
    out.U16(3);  // Windows
    out.U16(1);  // Unicode
    out.U32(12);
    out.Append(sub.Data());
    return out.Data();
}

std::vector<u8> Names(const TrueTypeFont& font) {
    const std::map<u16, std::string> names = {
        {1, font.face}, {2, "Regular"}, {3, "Maravel: " + font.face},
        {4, font.face}, {6, font.face},
    };
    Bytes records, strings;
    for (const auto& [id, text] : names) {
        records.U16(3);       // Windows
        records.U16(1);       // Unicode
        records.U16(0x0409);  // English
        records.U16(id);
        records.U16(static_cast<u32>(2 * text.size()));
        records.U16(static_cast<u32>(strings.Size()));
        for (const char c : text)
            strings.U16(static_cast<u8>(c));
    }
    Bytes out;
    out.U16(0);
    out.U16(static_cast<u32>(names.size()));
    out.U16(static_cast<u32>(6 + records.Size()));
    out.Append(records.Data());
    out.Append(strings.Data());
    return out.Data();
}

std::vector<u8> PostScript(const TrueTypeFont& font) {
    Bytes out;
    out.U32(0x00030000);  // no glyph names
    out.U32(0);           // upright
    out.I16(-font.unitsPerEm / 10);
    out.I16(font.unitsPerEm / 20);
    out.Zeros(20);  // proportional; no memory figures
    return out.Data();
}

}  // namespace

std::vector<u8> WriteTrueType(const TrueTypeFont& font) {
    const GlyphTables glyphs = WriteGlyphs(font);
    // In the order of their tags, as the table directory lists them.
    const std::array<std::pair<const char*, std::vector<u8>>, 10> tables = {{
        {"OS/2", WindowsMetrics(font, glyphs)},
        {"cmap", CharacterMap(font)},
        {"glyf", glyphs.glyf},
        {"head", Head(font, glyphs.bounds)},
        {"hhea", HorizontalHeader(font, glyphs)},
        {"hmtx", glyphs.hmtx},
        {"loca", glyphs.loca},
        {"maxp", MaximumProfile(font, glyphs)},
        {"name", Names(font)},
        {"post", PostScript(font)},
    }};
    const u32 count = static_cast<u32>(tables.size());
    const u32 searchRange = 16 * std::bit_floor(count);
    Bytes out;
    out.U32(0x00010000);
    out.U16(count);
    out.U16(searchRange);
    out.U16(static_cast<u32>(std::bit_width(std::bit_floor(count)) - 1));
    out.U16(16 * count - searchRange);
    std::size_t offset = 12 + 16 * tables.size();
    std::size_t headAt = 0;
    for (const auto& [tag, data] : tables) {
        for (int i = 0; i < 4; ++i)
            out.U8(static_cast<u8>(tag[i]));
        out.U32(CheckSum(data));
        out.U32(static_cast<u32>(offset));
        out.U32(static_cast<u32>(data.size()));
        if (std::string_view(tag) == "head") headAt = offset;
        offset += (data.size() + 3) / 4 * 4;
    }
    for (const auto& [tag, data] : tables) {
        out.Append(data);
        out.PadTo4();
    }
    out.PutU32At(headAt + 8, 0xB1B0AFBAu - CheckSum(out.Data()));
    return out.Data();
}

}  // namespace mv::ttf
