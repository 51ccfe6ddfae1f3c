#include "mapmaker/feature_writer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "mapmaker/edition_look.h"
#include "mapmaker/object_codes.h"

namespace mv::mapmaker {
namespace {

using cellwriter::GeoRef;

// The geometry reference of a feature's geometry, nothing when none of it is left.
std::optional<u32> AddGeometry(CellBuilder& builder, const MapFeature& feature) {
    switch (feature.shape) {
        case Shape::Point:
            return GeoRef(builder.AddPoint(feature.parts.front().front()), cellwriter::kRefPoint);
        case Shape::Line:
            if (const auto line = builder.AddSharedLine(feature.parts.front())) {
                return GeoRef(*line, cellwriter::kRefLine);
            }
            return std::nullopt;
        case Shape::Area: {
            std::vector<u32> rings;
            for (const std::vector<Position>& part : feature.parts) {
                const std::optional<u32> line = builder.AddRing(part);
                // Without its outer ring an area has nothing to fill.
                if (!line && rings.empty()) return std::nullopt;
                if (!line) continue;
                const u32 area = builder.AddArea({GeoRef(*line, cellwriter::kRefLine)});
                rings.push_back(GeoRef(area, cellwriter::kRefArea));
            }
            return GeoRef(builder.AddRefList(std::move(rings)), cellwriter::kRefList);
        }
    }
    return std::nullopt;
}

// 0x00BBGGRR, as the renderers take colours, of 0xRRGGBB.
i32 ColourRef(u32 rgb) {
    return static_cast<i32>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

void AddTextLook(CellBuilder& builder, u32 object, const TextLook& text, const EditionLook& look) {
    builder.AddText(object, kAttributeFontName, look.font);
    if (look.textPoints > 0) builder.AddLength(object, kAttributeTextSize, look.textPoints);
    builder.AddInteger(object, kAttributeHorizontalAlignment, text.horizontal);
    builder.AddInteger(object, kAttributeVerticalAlignment, text.vertical);
    if (look.raise != 0) builder.AddLength(object, kAttributeOffsetY, -look.raise);
    builder.AddInteger(object, kAttributeTextFlags,
                       (text.bold ? kTextBold : 0) | (text.halo ? kTextHalo : 0));
    builder.AddInteger(object, kAttributeColour, ColourRef(text.colour));
}

}  // namespace

bool AddMapFeature(CellBuilder& builder, const MapFeature& feature, i32 hiddenAtMost) {
    const std::optional<u32> geometry = AddGeometry(builder, feature);
    if (!geometry) return false;
    const Portrayal& portrayal = feature.portrayal;
    const EditionLook look = LookIn(builder.Edition(), portrayal);
    const u32 object = builder.AddObject(portrayal.classCode);
    if (portrayal.WritesName()) {
        builder.AddText(object, kAttributeSymbolText, feature.name);
    } else {
        builder.AddText(object, kAttributeName, feature.name);
        builder.AddText(object, kAttributeSymbolText, look.symbol);
    }
    const i32 hiddenUpTo = std::max(hiddenAtMost, portrayal.hideAtMost);
    if (hiddenUpTo > 0) builder.AddInteger(object, kAttributeMinScale, hiddenUpTo);
    if (portrayal.hideAbove > 0) {
        builder.AddInteger(object, kAttributeMaxScale, portrayal.hideAbove);
    }
    builder.AddText(object, kAttributeStyle, look.style);
    if (portrayal.classCode == kClassSymbol) {
        AddTextLook(builder, object, portrayal.text, look);
    }
    builder.AddFeature(object, *geometry);
    return true;
}

}  // namespace mv::mapmaker
