#include "app/resources/localised_template.h"

#include <string>

namespace mv {

platform::DialogTemplate MakeLocalisedTemplate(u32 id, std::u16string_view caption,
                                               platform::Size size,
                                               std::span<const LocalisedControl> controls,
                                               bool russian) {
    platform::DialogTemplate made;
    made.id = id;
    made.caption = caption;
    made.size = size;
    for (const LocalisedControl& control : controls) {
        made.controls.push_back({control.kind, control.id, control.rect,
                                 std::u16string(russian ? control.russian : control.english),
                                 platform::DialogIcon::kApplication});
    }
    return made;
}

}  // namespace mv
