#include "core/draw/labels/symbol_text.h"

#include "core/draw/portrayal/pres1650.h"
#include "core/map/context/ctx_chart.h"

namespace mv {

bool jPres1650::ReadSymbolText(const ChartObject& object, f64 size, SymbolText& into) const {
    into = SymbolText{};
    into.size = size;
    return VisitAttributes(object, [&](const ObjectAttribute& attribute) {
        const u32 raw = mv::GetAttributeValue(attribute);
        const bool isText = GetAttributeType(attribute) == kAttributeText;
        switch (GetAttributeCode(attribute)) {
            case kAttributeAngle:
                into.angle = static_cast<i32>(raw);
                break;
            case kAttributeOffsetX:
                into.shift.x = GetAttributeValue(attribute, pixelsPerHundredthMm);
                break;
            case kAttributeOffsetY:
                into.shift.y = GetAttributeValue(attribute, pixelsPerHundredthMm);
                break;
            case kAttributeTextSize:
                into.size = GetAttributeValue(attribute, pixelsPerPoint);
                break;
            case kAttributeHorizontalAlignment:
                into.horizontal = static_cast<i32>(raw);
                break;
            case kAttributeVerticalAlignment:
                into.vertical = static_cast<i32>(raw);
                break;
            case kAttributeSymbolText:
                if (isText) into.text = Chart().TextAt(raw);
                break;
            case kAttributeFontName:
                if (isText) into.font = Chart().TextAt(raw).data();
                break;
            case kAttributeTextFlags:
                into.flags = raw;
                break;
            case kAttributeColour:
                into.colour = raw;
                break;
            default:
                break;
        }
    });
}

}  // namespace mv
