#include "app/document/host_script_lines.h"

#include <cstdio>
#include <optional>

#include "app/shell/trace.h"
#include "core/map/geometry/angle_units.h"
#include "platform/scripts/script_program_lines.h"

namespace mv {
namespace {

std::string FlagWord(const char* name, bool on) {
    return std::string(name) + (on ? " 1" : " 0");
}

}  // namespace

std::string ReferenceTraceLine(const std::optional<ReferencePoint>& point) {
    if (!point) return "reference none";
    char line[96];
    std::snprintf(line, sizeof line, "reference %.6f %.6f",
                  point->position.latitude * kDegreesPerRadian,
                  point->position.longitude * kDegreesPerRadian);
    return line;
}

std::string HostStateTraceLine() {
    return "host " + FlagWord("gps", IsGpsOn()) + " " +
           FlagWord("perspective", IsPerspectiveScreen()) + " " +
           FlagWord("night", IsNightPaletteOn()) + " " + FlagWord("jams", AreJamsShown());
}

void AddHostScriptLines() {
    platform::AddScriptLine(
        "host", [](std::string_view rest) -> std::optional<platform::ScriptLineAction> {
            if (rest == "reference") {
                return [] {
                    ReferencePoint point;
                    Trace(ReferenceTraceLine(GetReferencePoint(point) ? std::optional(point)
                                                                      : std::nullopt));
                };
            }
            if (rest == "state") return [] { Trace(HostStateTraceLine()); };
            return std::nullopt;
        });
}

}  // namespace mv
