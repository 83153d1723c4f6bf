// A creature's AI options as a scene writes them: every option of the record is read from its
// key, and a value of the wrong kind is an error that names the option and keeps the default.

#include "creatures/feature/CreatureAiOptionsReader.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/LogCapture.h"

namespace tolvan {
namespace {

using nlohmann::json;

// Pairs a key and a value with a check on the member that should receive it. Key and member can
// differ in name: RoamDisableInTutorial, for example, fills RoamOptions.DisableInTutorial.
struct OptionCase {
    const char* key;
    json value;
    std::function<bool(const CreatureAiOptions&)> holds;
};

std::vector<OptionCase> GoodValues() {
    using O = const CreatureAiOptions&;
    return {
        {"WalkAcceleration", 12, [](O o) { return o.WalkAcceleration == 12.0f; }},
        {"RunAcceleration", 40.5, [](O o) { return o.RunAcceleration == 40.5f; }},
        {"IdleProbabilityWeight", 4, [](O o) { return o.IdleOptions.IdleProbabilityWeight == 4; }},
        {"RoamDisableInTutorial", true, [](O o) { return o.RoamOptions.DisableInTutorial; }},
        {"RoamProbabilityWeight", 2.5, [](O o) { return o.RoamOptions.RoamProbabilityWeight == 2.5f; }},
        {"CustomRoamWalkSpeed", 0.6,
         [](O o) { return o.RoamOptions.CustomRoamWalkSpeed.Enabled && o.RoamOptions.CustomRoamWalkSpeed.Value == 0.6f; }},
        {"ForceIdleAfterRoaming", true, [](O o) { return o.RoamOptions.ForceIdleAfterRoaming; }},
        {"DontStopOnAnimalRepellentLayer", true, [](O o) { return o.RoamOptions.DontStopOnAnimalRepellentLayer; }},
        {"CustomFollowWalkSpeed", json::parse(R"({"Enabled": true, "Value": 1.8})"),
         [](O o) { return o.FollowOptions.CustomFollowWalkSpeed.Enabled && o.FollowOptions.CustomFollowWalkSpeed.Value == 1.8f; }},
        {"FollowStartStopReactionDistance", json::array({1.5, 4}),
         [](O o) { return o.FollowOptions.FollowStartStopReactionDistance.x == 1.5f && o.FollowOptions.FollowStartStopReactionDistance.y == 4.0f; }},
        {"KeepDistanceFromPlayerWhileFollowing", 0.5,
         [](O o) { return o.FollowOptions.KeepDistanceFromPlayerWhileFollowing == 0.5f; }},
        {"CustomFleeRunSpeed", 4, [](O o) { return o.FleeOptionsData.CustomFleeRunSpeed.Value == 4.0f; }},
        {"HasClickReaction", true, [](O o) { return o.HasClickReaction; }},
        {"TurnTowards", 2, [](O o) { return o.HasClickReactionOptions.TurnTowards == TurnDirectionOption::TurnToCamera; }},
        {"PoiDisableInTutorial", true, [](O o) { return o.HasPointOfInterestOptions.DisableInTutorial; }},
        {"CustomApproachWalkSpeed", 0.7, [](O o) { return o.HasPointOfInterestOptions.CustomApproachWalkSpeed.Value == 0.7f; }},
        {"CanBeFed", true, [](O o) { return o.CanBeFed; }},
    };
}

TEST(CreatureAiOptionsReaderTest, EachOptionIsReadFromItsKeyAndAWrongValueIsLoggedUnderItsKey) {
    for (const OptionCase& c : GoodValues()) {
        SCOPED_TRACE(c.key);
        tolvan::testing::LogCapture log;
        // Options and context are new for each key, so neither a value nor an error count carries
        // over from the key before.
        CreatureAiOptions options;
        engine::ReadContext context;
        CreatureAiOptionsReader::Read(options, {{c.key, c.value}}, context);
        EXPECT_EQ(context.ErrorCount(), 0) << log.Output();
        EXPECT_TRUE(c.holds(options));
    }
    struct BadCase {
        const char* key;
        json value;
        std::function<bool(const CreatureAiOptions&)> keptDefault;
    };
    using O = const CreatureAiOptions&;
    // TurnTowards takes 2 above, so 3 and -1 lie just outside what is accepted, and both leave
    // DontTurn in place. The bare 2 for FollowStartStopReactionDistance must leave the pair at 2
    // and 3; y is the telling half, since x equals the rejected number.
    const std::vector<BadCase> bad = {
        {"HasClickReaction", "yes", [](O o) { return !o.HasClickReaction; }},
        {"TurnTowards", 3, [](O o) { return o.HasClickReactionOptions.TurnTowards == TurnDirectionOption::DontTurn; }},
        {"TurnTowards", -1, [](O o) { return o.HasClickReactionOptions.TurnTowards == TurnDirectionOption::DontTurn; }},
        {"CanBeFed", json::array(), [](O o) { return !o.CanBeFed; }},
        {"CustomFleeRunSpeed", "fast", [](O o) { return !o.FleeOptionsData.CustomFleeRunSpeed.Enabled; }},
        {"FollowStartStopReactionDistance", 2,
         [](O o) { return o.FollowOptions.FollowStartStopReactionDistance.x == 2.0f && o.FollowOptions.FollowStartStopReactionDistance.y == 3.0f; }},
        {"WalkAcceleration", "quick", [](O o) { return o.WalkAcceleration == 100.0f; }},
    };
    for (const BadCase& c : bad) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
        tolvan::testing::LogCapture log;
        CreatureAiOptions options;
        engine::ReadContext context;
        // The context holds pointers to these strings, so they are named locals that live until
        // Read has returned. The field name becomes the prefix in the log: a bad TurnTowards is
        // reported as aiOptions.TurnTowards.
        const std::string type = "Tolvan.CreatureBehaviour";
        const std::string field = "aiOptions";
        context.fieldType = &type;
        context.fieldName = &field;
        // A valid CanRoam goes along with each bad value, to show that a rejected option does not
        // end the reading. It must not add an error of its own, so the count below stays at 1.
        CreatureAiOptionsReader::Read(options, {{c.key, c.value}, {"CanRoam", true}}, context);
        EXPECT_EQ(context.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, std::string("aiOptions.") + c.key)) << log.Output();
        EXPECT_TRUE(c.keptDefault(options));
        EXPECT_TRUE(options.CanRoam) << "the other options are still read";
    }
}

}  // namespace
}  // namespace tolvan
