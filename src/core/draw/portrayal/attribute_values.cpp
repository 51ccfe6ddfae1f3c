#include "core/draw/portrayal/pres1650.h"
#include "core/map/context/ctx_chart.h"

namespace mv {

f64 jPres1650::GetAttributeValue(const ObjectAttribute& attribute, f64 factor) const {
    const u32 value = mv::GetAttributeValue(attribute);
    switch (GetAttributeType(attribute)) {
        case kAttributeFloat:
            return GetAttributeF32(attribute) * factor;
        case kAttributeDouble:
            // The reader has checked the offset against the double pool.
            return Chart().DoubleAt(value) * factor;
        case kAttributeText:
        case kAttributeBytes:
            // An offset into a pool is no number.
            return 0.0;
        default:
            return static_cast<i32>(value) * factor;
    }
}

bool jPres1650::TakeStyleAttribute(const ObjectAttribute& attribute, std::u16string_view& styleText,
                                   i64& colour) const {
    const u32 raw = mv::GetAttributeValue(attribute);
    switch (GetAttributeCode(attribute)) {
        case kAttributeStyle:
            if (GetAttributeType(attribute) == kAttributeText) styleText = Chart().TextAt(raw);
            return true;
        case kAttributeColour:
            colour = static_cast<i32>(raw);
            return true;
        default:
            return false;
    }
}

}  // namespace mv
