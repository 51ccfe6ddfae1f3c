#include "app/resources/bilingual_template.h"

namespace mv {

platform::DialogTemplate BilingualTemplate(u32 id, std::u16string_view caption, platform::Size size,
                                           std::span<const BilingualControl> controls,
                                           bool russian) {
    platform::DialogTemplate made;
    made.id = id;
    made.caption = caption;
    made.size = size;
    for (const BilingualControl& control : controls) {
        made.controls.push_back({control.kind, control.id, control.rect,
                                 std::u16string(russian ? control.russian : control.english),
                                 platform::DialogIcon::kApplication, control.style});
    }
    return made;
}

}  // namespace mv
