#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/route/maneuver_decision.h"

namespace mv {
namespace {

constexpr i32 kT = 30;

// A junction ahead: the route's angle, the open and closed branches, the metres of the route's
// next line and the road kind of the arriving line.
Maneuver Junction(i16 angle, std::initializer_list<i16> open, u32 continuation = 300, i32 kind = 0,
                  std::initializer_list<i16> closed = {}) {
    Maneuver record;
    record.routeAngle = angle;
    for (const i16 b : open)
        record.AddOpenBranch(b);
    for (const i16 b : closed)
        record.AddClosedBranch(b);
    record.continuation = continuation;
    record.SetRoadKind(kind);
    return record;
}
Maneuver FinishMarker() {
    return Maneuver{};
}

struct Decided {
    bool found;
    i16 kind;
    i16 after;
    i16 exit;
    i32 record;  // the manoeuvre's record, current step - manoeuvre step
};

Decided Decide(const std::vector<Maneuver>& records) {
    GuidanceState g;
    g.currentStep = 40;
    g.promptsGiven = 2;
    const bool found = DecideManeuver(records, 40, kT, g);
    EXPECT_EQ(g.promptsGiven, 0);
    return {found, g.nextKind, g.kindAfter, g.exitNumber, found ? 40 - g.maneuverStep : -1};
}

std::string Words(const PromptWords& prompt) {
    std::string text;
    for (i32 i = 0; i < prompt.count; ++i) {
        if (i > 0) text += ' ';
        text += prompt.words[i];
    }
    return text;
}

TEST(ManeuverDecision, EachRuleOfDeciding) {
    const auto straight = Junction(0, {});
    struct Case {
        const char* name;
        std::vector<Maneuver> records;
        Decided expected;
    };
    const Case cases[] = {
        {"finish marker", {straight, FinishMarker()}, {true, kManeuverFinish, 0, 0, 1}},
        {"turn left", {Junction(-90, {90}), FinishMarker()}, {true, kManeuverLeft, 0, 0, 0}},
        {"turn right", {Junction(85, {-90}), FinishMarker()}, {true, kManeuverRight, 0, 0, 0}},
        {"bend without branches",
         {Junction(-60, {}), FinishMarker()},
         {true, kManeuverKeepLeft, 0, 0, 0}},
        {"a closed branch is a branch",
         {Junction(60, {}, 300, 0, {-90}), FinishMarker()},
         {true, kManeuverRight, 0, 0, 0}},
        {"straight, softer branch to the right",
         {Junction(-10, {5}), FinishMarker()},
         {true, kManeuverKeepLeft, 0, 0, 0}},
        {"straight, softer branch to the left",
         {Junction(10, {-4}), FinishMarker()},
         {true, kManeuverKeepRight, 0, 0, 0}},
        {"straight, near branch",
         {Junction(5, {12}), FinishMarker()},
         {true, kManeuverKeepLeft, 0, 0, 0}},
        {"straight, opposite branch",
         {Junction(20, {-25}), FinishMarker()},
         {true, kManeuverKeepRight, 0, 0, 0}},
        {"straight past a side road",
         {Junction(0, {90}), Junction(-90, {90}), FinishMarker()},
         {true, kManeuverLeft, 0, 0, 1}},
        {"always-announced road",
         {Junction(10, {-40}), Junction(0, {}, 300, 3), FinishMarker()},
         {true, kManeuverRight, 0, 0, 0}},
        {"leaving a side passage",
         {Junction(-5, {}, 300, 2), Junction(0, {}), FinishMarker()},
         {true, kManeuverLeft, 0, 0, 0}},
        {"onto a side passage",
         {Junction(10, {-10}), Junction(0, {}, 300, 2), FinishMarker()},
         {true, kManeuverRight, 0, kSidePassage, 0}},
        {"onto a U-turn lane",
         {Junction(-20, {5}), Junction(0, {}, 40, 4), FinishMarker()},
         {true, kManeuverUturn, 0, 0, 0}},
        {"leaving a roundabout",
         {Junction(10, {}, 100, 1), Junction(0, {}, 300, 0), FinishMarker()},
         {true, kManeuverExit, 0, 0, 0}},
        {"nothing to say: finish", {straight, straight}, {false, kManeuverFinish, 0, 0, -1}},
    };
    for (const Case& c : cases) {
        const Decided d = Decide(c.records);
        EXPECT_EQ(d.found, c.expected.found) << c.name;
        EXPECT_EQ(d.kind, c.expected.kind) << c.name;
        EXPECT_EQ(d.after, c.expected.after) << c.name;
        EXPECT_EQ(d.exit, c.expected.exit) << c.name;
        EXPECT_EQ(d.record, c.expected.record) << c.name;
    }
    // A full list with nothing to say keeps kind 0.
    const std::vector<Maneuver> full(kMaxJunctionRecords, straight);
    EXPECT_EQ(Decide(full).kind, kManeuverNone);
    // A junction arriving on a U-turn lane that the route leaves gives nothing there.
    EXPECT_EQ(Decide({Junction(-90, {90}, 300, 4), Junction(0, {}), FinishMarker()}).record, 2);
}

TEST(ManeuverDecision, RoundaboutExits) {
    const auto enter = Junction(20, {-60});
    // Exits 1 and 2 passed, the third taken (its open branch is the roundabout going on).
    const std::vector<Maneuver> third = {enter,
                                         Junction(-10, {60}, 80, 1),
                                         Junction(-10, {70}, 80, 1),
                                         Junction(60, {-20}, 80, 1),
                                         Junction(0, {}, 300, 0),
                                         FinishMarker()};
    const Decided d = Decide(third);
    EXPECT_EQ(d.kind, kManeuverCircle);
    EXPECT_EQ(d.exit, 3);
    GuidanceState g;
    g.nextKind = d.kind;
    g.exitNumber = d.exit;
    EXPECT_EQ(Words(DuePrompt(g, 30, 10, 0)), "Circle 3 Exit");

    // Two carriageways of one crossing road, 20 m apart, count once.
    const std::vector<Maneuver> dual = {enter,
                                        Junction(0, {80}, 20, 1),
                                        Junction(0, {-100}, 80, 1),
                                        Junction(60, {-20}, 80, 1),
                                        Junction(0, {}, 300, 0),
                                        FinishMarker()};
    EXPECT_EQ(Decide(dual).exit, 2);
    // They are two carriageways only when less than 50 m apart.
    for (const auto& [gap, exit] : {std::pair<u32, i16>{49, 2}, {50, 3}, {51, 3}}) {
        std::vector<Maneuver> apart = dual;
        apart[1].continuation = gap;
        EXPECT_EQ(Decide(apart).exit, exit) << gap << " m";
    }
    // The list ends on the roundabout: no exit number.
    const std::vector<Maneuver> unseen = {enter, Junction(-10, {60}, 80, 1),
                                          Junction(-10, {70}, 80, 1)};
    EXPECT_EQ(Decide(unseen).kind, kManeuverCircle);
    EXPECT_EQ(Decide(unseen).exit, 0);
}

TEST(ManeuverDecision, RefinementTurnsALeftBesideASharperBranchIntoAKeep) {
    EXPECT_EQ(Decide({Junction(-60, {-100}), FinishMarker()}).kind, kManeuverKeepLeft);
    EXPECT_EQ(Decide({Junction(60, {100}), FinishMarker()}).kind, kManeuverKeepRight);
    // Not for a branch beyond 180 - T, nor for a turn of T + 90 or more.
    EXPECT_EQ(Decide({Junction(-60, {-155}), FinishMarker()}).kind, kManeuverLeft);
    EXPECT_EQ(Decide({Junction(-120, {-140}), FinishMarker()}).kind, kManeuverLeft);
}

TEST(ManeuverDecision, LookAheadAt75And100And201Metres) {
    struct Case {
        u32 gap;
        i16 second;
        i16 kind;
        i16 after;
    };
    const Case cases[] = {
        {60, -90, kManeuverUturn, 0},  // two lefts adding to 180 within 75 m
        {60, -40, kManeuverLeft, 0},   // adding to 130: stays a left
        {60, 90, kManeuverLeft, kManeuverRight},
        {90, -90, kManeuverLeft, kManeuverLeft},  // within 100 m: "then"
        {150, -90, kManeuverLeft, 0},             // same side past 100 m: no "then"
        {150, 90, kManeuverLeft, kManeuverRight},
        {201, 90, kManeuverLeft, 0},  // beyond the look-ahead
    };
    for (const Case& c : cases) {
        const Decided d =
            Decide({Junction(-90, {90}, c.gap), Junction(c.second, {0}), FinishMarker()});
        EXPECT_EQ(d.kind, c.kind) << c.gap << " " << c.second;
        EXPECT_EQ(d.after, c.after) << c.gap << " " << c.second;
    }
    // A right within 75 m of a right stays a right; a later junction gives a keep after.
    EXPECT_EQ(Decide({Junction(90, {-90}, 50), Junction(90, {0}), FinishMarker()}).after, 0);
    const Decided later =
        Decide({Junction(90, {-90}, 50), Junction(0, {}, 50), Junction(-90, {90}), FinishMarker()});
    EXPECT_EQ(later.after, kManeuverKeepLeft);
    // A straight junction with a gentler branch asks to keep to its side.
    EXPECT_EQ(Decide({Junction(-90, {90}, 90), Junction(10, {5}), FinishMarker()}).after,
              kManeuverKeepRight);
}

TEST(ManeuverDecision, UturnRules) {
    EXPECT_EQ(Decide({Junction(180, {90}), FinishMarker()}).kind, kManeuverUturn);
    EXPECT_EQ(Decide({Junction(179, {90}), FinishMarker()}).kind, kManeuverRight);
    EXPECT_EQ(Decide({Junction(-150, {90}), FinishMarker()}).kind, kManeuverUturn);
    EXPECT_EQ(Decide({Junction(-149, {90}), FinishMarker()}).kind, kManeuverLeft);
}

TEST(ManeuverDecision, SideTurningsBeforeALeftAreCounted) {
    // Two earlier left turnings, then the left taken: "3" "Left".
    const std::vector<Maneuver> records = {Junction(0, {-90}), Junction(0, {-80}),
                                           Junction(-90, {90}), FinishMarker()};
    GuidanceState g;
    g.currentStep = 10;
    ASSERT_TRUE(DecideManeuver(records, 10, kT, g));
    EXPECT_EQ(g.nextKind, kManeuverLeft);
    EXPECT_EQ(g.maneuverStep, 8);
    const i32 count = CountSideTurnings(records, g, kT);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Words(DuePrompt(g, 20, 10, count)), "3 Left");
    // A turning sharper than 180 - T back is no side turning; a right is not counted for a left.
    const std::vector<Maneuver> others = {Junction(0, {-170}), Junction(0, {90}),
                                          Junction(-90, {90}), FinishMarker()};
    EXPECT_EQ(CountSideTurnings(others, g, kT), 0);
    // More than 8 are too many to say.
    std::vector<Maneuver> many(9, Junction(0, {-90}));
    many.push_back(Junction(-90, {}));
    g.currentStep = 20;
    g.maneuverStep = 11;
    EXPECT_EQ(CountSideTurnings(many, g, kT), 0);
    // A manoeuvre step beyond the list counts nothing.
    g.maneuverStep = 20 - 200;
    EXPECT_EQ(CountSideTurnings(many, g, kT), 0);
}

TEST(ManeuverPrompts, TheStagesAtThePartsDistances) {
    const auto prompts = [](i32 metres, i32 speed) {
        GuidanceState g;
        g.nextKind = kManeuverLeft;
        std::vector<std::string> said;
        for (i32 D = metres; D >= 0; D -= speed) {
            const i64 d = std::max<i64>(D - 3 * i64{speed}, 0);
            const PromptWords p = DuePrompt(g, d, speed, 0);
            if (p.count > 0) said.push_back(std::to_string(d) + ": " + Words(p));
        }
        return said;
    };
    // 30 m/s: d = 1000 - 90 = 910 gives "in1000".
    EXPECT_EQ(prompts(1000, 30),
              (std::vector<std::string>{"910: in1000 Left", "550: in0500 Left", "40: Left"}));
    // 20 m/s: no "in1000", "in0500" at d <= 550.
    EXPECT_EQ(prompts(1000, 20), (std::vector<std::string>{"540: in0500 Left", "40: Left"}));
    GuidanceState g;
    g.nextKind = kManeuverRight;
    EXPECT_EQ(DuePrompt(g, 150, 10, 0).count, 0) << "d of exactly 150";
    EXPECT_EQ(DuePrompt(g, 50, 10, 0).count, 0) << "d of exactly 50";
    EXPECT_EQ(Words(DuePrompt(g, 151, 10, 0)), "in0200 Right");
    EXPECT_EQ(Words(DuePrompt(g, 49, 10, 0)), "Right");
    EXPECT_EQ(DuePrompt(g, 49, 10, 0).count, 0) << "each stage once";
}

TEST(ManeuverPrompts, WordsOfExitsPassagesAndWhatFollows) {
    GuidanceState g;
    g.nextKind = kManeuverLeft;
    g.kindAfter = kManeuverKeepRight;
    EXPECT_EQ(Words(DuePrompt(g, 300, 10, 0)), "in0300 Left then KeepRight");
    g = {};
    g.nextKind = kManeuverRight;
    g.exitNumber = kSidePassage;
    EXPECT_EQ(Words(DuePrompt(g, 10, 10, 0)), "Right SidePass");
    // An exit beyond 9 has no word: the manoeuvre's word is the last, with nothing after it.
    g = {};
    g.nextKind = kManeuverCircle;
    g.exitNumber = 12;
    EXPECT_EQ(Words(DuePrompt(g, 10, 10, 0)), "Circle");
}

}  // namespace
}  // namespace mv
