#include "core/draw/symbol_text.h"

#include "core/draw/pres1650.h"
#include "core/map/ctx_chart.h"

namespace mv {
namespace {

constexpr u16 kAttributeAngle = 117;
constexpr u16 kAttributeShiftX = 1658;
constexpr u16 kAttributeShiftY = 1659;
constexpr u16 kAttributeSize = 1661;
constexpr u16 kAttributeHorizontal = 1666;
constexpr u16 kAttributeVertical = 1667;
constexpr u16 kAttributeSymbolText = 1668;
constexpr u16 kAttributeFont = 1670;
constexpr u16 kAttributeFlags = 1671;
constexpr u16 kAttributeColour = 16560;

}  // namespace

bool jPres1650::ReadSymbolText(const ChartObject& object, f64 size, SymbolText& into) const {
    into = SymbolText{};
    into.size = size;
    for (u32 i = 0; i < GetAttributeCount(object); ++i) {
        const ObjectAttribute attribute = GetObjectAttribute(object, i);
        const u32 raw = mv::GetAttributeValue(attribute);
        const bool isText = GetAttributeType(attribute) == kAttributeText;
        switch (GetAttributeCode(attribute)) {
            case kAttributeMaxScale:
                if (ScaleAbove(static_cast<i32>(raw))) return false;
                break;
            case kAttributeMinScale:
                if (ScaleAtMost(static_cast<i32>(raw))) return false;
                break;
            case kAttributeAngle:
                into.angle = static_cast<i32>(raw);
                break;
            case kAttributeShiftX:
                into.shift.x = GetAttributeValue(attribute, pixelsPerHundredthMm);
                break;
            case kAttributeShiftY:
                into.shift.y = GetAttributeValue(attribute, pixelsPerHundredthMm);
                break;
            case kAttributeSize:
                into.size = GetAttributeValue(attribute, pixelsPerPoint);
                break;
            case kAttributeHorizontal:
                into.horizontal = static_cast<i32>(raw);
                break;
            case kAttributeVertical:
                into.vertical = static_cast<i32>(raw);
                break;
            case kAttributeSymbolText:
                if (isText) into.text = Chart().TextAt(raw);
                break;
            case kAttributeFont:
                if (isText) into.font = Chart().TextAt(raw).data();
                break;
            case kAttributeFlags:
                into.flags = raw;
                break;
            case kAttributeColour:
                into.colour = raw;
                break;
            default:
                break;
        }
    }
    return true;
}

}  // namespace mv
