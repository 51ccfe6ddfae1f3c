#pragma once

#include <span>
#include <string_view>

#include "platform/int_types.h"
#include "platform/widgets/controls/dialog_template.h"

namespace mv {

// The Monitoring dialog's controls.
namespace monitoring_dialog {
inline constexpr u32 kInterval = 1106;
inline constexpr u32 kTrackLength = 1107;
inline constexpr u32 kRefresh = 1108;
inline constexpr u32 kShowOnMap = 1109;
inline constexpr u32 kEnabled = 1111;
inline constexpr u32 kTargets = 1116;
}  // namespace monitoring_dialog

// The Monitoring dialog's templates: 303 English, 304 Russian.
extern const platform::DialogTemplate kEnglishMonitoringTemplate;
extern const platform::DialogTemplate kRussianMonitoringTemplate;

// The template of the user interface's language: 304 under code page 1251, else 303.
const platform::DialogTemplate& MonitoringTemplateFor(i32 codePage);

// One choice of the dialog's drop-down lists, in both languages, with the number it stands for.
struct MonitoringChoice {
    std::u16string_view english;
    std::u16string_view russian;
    u32 value;
};

// How often the tracks are updated, in seconds; how long they are kept, in minutes.
std::span<const MonitoringChoice> MonitoringIntervalChoices();
std::span<const MonitoringChoice> MonitoringTrackLengthChoices();

}  // namespace mv
