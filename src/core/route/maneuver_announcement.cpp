// The voice guidance of the router: the next manoeuvre, the distance to it, and its prompts.
#include <algorithm>

#include "core/map/context/context.h"
#include "core/route/maneuver_decision.h"
#include "core/route/prompt_words.h"
#include "core/route/route_view.h"
#include "core/route/router.h"

namespace mv {

void jRouter::AnnounceManeuver(jContext& context, i32& distance, i32 speed) {
    GuidanceState& g = guidance_;
    const i32 cur = g.currentStep;
    distance = 0;
    if (cur < 0) return;
    const std::span<const Maneuver> records = RouteView(*this).Junctions();
    const i32 threshold = context.straightAngle;
    if (cur == 0 && g.maneuverStep == -1) {
        g.nextKind = kManeuverFinish;
        g.kindAfter = kManeuverNone;
        g.exitNumber = 0;
        g.maneuverStep = 0;
        g.promptsGiven = 0;
        GetNextStreetName(context);
    } else if (g.maneuverStep < 0 || cur < g.maneuverStep) {
        context.nextStreet[0] = u'\0';
        if (DecideManeuver(records, cur, threshold, g)) GetNextStreetName(context);
    }

    if (g.maneuverStep < 0) {
        if (!records.empty()) {
            distance = g.nextKind == kManeuverFinish
                           ? g.distanceToFinish
                           : g.distanceToFinish - static_cast<i32>(records.back().toFinish);
        }
        return;
    }
    i64 d = g.distanceToFinish;
    if (cur != 0) {
        const i32 record = cur - g.maneuverStep;
        // A decision whose junction has left the list names nothing ahead.
        if (record < 0 || record >= static_cast<i32>(records.size())) return;
        d = std::max<i64>(i64{g.distanceToFinish} - records[record].toFinish, 1);
    }
    distance = static_cast<i32>(d);
    if (!g.onRoute || ManeuverWord(g.nextKind).empty()) return;

    // Said early enough for the warning time at this speed; 64 bits hold any speed.
    const i64 ahead = std::max<i64>(d - i64{context.warnTime} * speed, 0);
    const i32 sideTurnings = ahead < 50 ? CountSideTurnings(context) : 0;
    const PromptWords prompt = DuePrompt(g, ahead, speed, sideTurnings);
    // The last word goes with nothing to follow, whatever it is.
    for (i32 i = 0; i < prompt.count; ++i) {
        context.PlayVoicePrompt(prompt.words[i], i + 1 < prompt.count);
    }
}

i32 jRouter::CountSideTurnings(const jContext& context) const {
    return mv::CountSideTurnings(RouteView(*this).Junctions(), guidance_, context.straightAngle);
}

}  // namespace mv
