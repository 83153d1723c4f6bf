// Points of interest: who a point admits, its slots and cooldowns, a new point attracting
// creatures nearby, and a whole visit from the walk to the end of the interaction.

#include "creatures/creature/PointOfInterest.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "creatures/CreatureTestSupport.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

using engine::Vector3;

// Builds points and creatures on the inherited creature fixture, then either calls the point's
// methods directly or steps the game and reads the creatures' states. A slot goes from
// TryReserveSlot through OnTargetDestinationReached to FinishInteraction, and the same actor
// object has to be passed along the whole way. Tests that only ask about admission or slots create
// their creatures with start as false; those about attraction or a whole visit let the creatures
// run. Attraction by a new point is tested with the loading-screen flag set, and that flag is
// shared state outside the fixture.
class PointOfInterestTest : public testing::CreatureTest {
protected:
    void TearDown() override {
        // Left set, the flag would carry over into the next test of the same process.
        Game::IsLoadingScreenDestroyed().Unset();
        CreatureTest::TearDown();
    }
    // The object stays inactive until the slots, the probability and the preview mark are in
    // place, because activation is when the point reads them and announces itself. A probability
    // of 1 takes chance out of a creature's decision; a test that wants no picks lowers it
    // afterwards.
    PointOfInterest* Point(const Vector3& at, int slots = 1, bool preview = false) {
        engine::GameObject* object = engine::GameObject::Create("Log pile");
        object->SetActive(false);
        object->transform()->SetPosition(at);
        auto* point = object->AddComponent<PointOfInterest>();
        point->InteractionSlots = slots;
        point->interactionProbability = 1.0f;
        if (preview) point->MarkAsBuildingModePreview();
        objects.push_back(object);
        object->SetActive(true);
        return point;
    }
    // The label is captured by value, so the option callback does not depend on this call's
    // arguments staying alive.
    CreatureBehaviour* Visitor(const Vector3& at, PoiCreatureLabel label = PoiCreatureLabel::None, bool start = true) {
        return Creature(
            at,
            [label](CreatureAiOptions& o) {
                o.CanVisitPointsOfInterest = true;
                o.HasPointOfInterestOptions.PoiCreatureLabel = label;
            },
            start);
    }
};

TEST_F(PointOfInterestTest, TheWhitelistAdmitsOnlyListedLabelsWhenItIsUsed) {
    struct Case {
        bool useWhitelist;
        PoiCreatureLabel label;
        bool admitted;
    } cases[] = {
        {false, PoiCreatureLabel::None, true},
        {false, PoiCreatureLabel::Lumberjack, true},
        {true, PoiCreatureLabel::None, false},
        {true, PoiCreatureLabel::Lumberjack, true},
    };
    // One point serves every row. No row reserves its single slot, so the creatures of earlier
    // rows cannot cause a refusal, and each creature stands 1 unit away, so distance cannot
    // either.
    PointOfInterest* point = Point({0, 0, 0});
    // Lumberjack is the only entry, so the third row shows that a creature labelled None is not
    // let through as a special case.
    point->WhitelistedCreatures = {PoiCreatureLabel::Lumberjack};
    for (const Case& c : cases) {
        point->UseCreatureWhitelist = c.useWhitelist;
        CreatureBehaviour* creature = Visitor({1, 0, 0}, c.label, false);
        EXPECT_EQ(point->AllowInteraction(*creature), c.admitted) << c.useWhitelist << static_cast<int>(c.label);
    }
}

TEST_F(PointOfInterestTest, ACreatureExactlyAtTheAttractionRadiusIsNotAdmitted) {
    PointOfInterest* point = Point({0, 0, 0});
    // The comparison with the default radius is strict: a distance of 5 is refused and 4.9 passes.
    // All heights are zero, so x alone is the distance.
    EXPECT_FALSE(point->AllowInteraction(*Visitor({5, 0, 0}, PoiCreatureLabel::None, false)));
    EXPECT_TRUE(point->AllowInteraction(*Visitor({4.9f, 0, 0}, PoiCreatureLabel::None, false)));
}

TEST_F(PointOfInterestTest, CooldownsRefuseTheCreatureOrEveryoneAndSlotsRunOut) {
    // With two slots and three creatures, the third can be refused for want of a slot alone: it
    // stands 1 unit away and has no cooldown yet.
    PointOfInterest* point = Point({0, 0, 0}, 2);
    CreatureBehaviour* first = Visitor({1, 0, 0}, PoiCreatureLabel::None, false);
    CreatureBehaviour* second = Visitor({-1, 0, 0}, PoiCreatureLabel::None, false);
    CreatureBehaviour* third = Visitor({0, 0, 1}, PoiCreatureLabel::None, false);

    // The actor ties a reservation to its creature, which is how FinishInteraction knows whose
    // cooldown to start.
    auto actorOf = [](CreatureBehaviour* creature) {
        auto actor = std::make_shared<PointOfInterestActor>();
        actor->CreatureBehaviour = creature;
        return actor;
    };
    engine::Transform* target = nullptr;
    const auto a = actorOf(first);
    const auto b = actorOf(second);
    ASSERT_TRUE(point->TryReserveSlot(a, target));
    ASSERT_TRUE(point->TryReserveSlot(b, target));
    EXPECT_FALSE(point->AllowInteraction(*third)) << "both slots are taken";

    point->FinishInteraction(a);
    // One slot is free again by now, so only the creature's own cooldown can refuse it; the third
    // creature's admission on the next line confirms the free slot.
    EXPECT_FALSE(point->AllowInteraction(*first)) << "its own cooldown";
    EXPECT_TRUE(point->AllowInteraction(*third));
    // The wait has to outlast the point's default cooldown, which this test does not set. Raising
    // that default beyond 15.5 seconds would break the next check.
    player->RunFor(15.5, 0.5);
    EXPECT_TRUE(point->AllowInteraction(*first));

    // The type is changed before the second actor finishes, so that this ending starts the global
    // cooldown. The third creature has never visited and both slots are open, which leaves nothing
    // else to refuse it.
    point->cooldownType = PointOfInterestBase::CooldownType::Global;
    point->FinishInteraction(b);
    EXPECT_FALSE(point->AllowInteraction(*third)) << "a global cooldown refuses everyone";
}

TEST_F(PointOfInterestTest, ANewPointAttractsOnlyAdmissibleCreaturesNearby) {
    Game::IsLoadingScreenDestroyed().Set();
    CreatureBehaviour* near = Visitor({1, 0, 0});
    CreatureBehaviour* labelled = Visitor({-1, 0, 0}, PoiCreatureLabel::Lumberjack);
    CreatureBehaviour* far = Visitor({12, 0, 0});
    // The creatures decide once while no point exists, so a later visit can only come from the
    // point's arrival.
    Step();
    ASSERT_EQ(near->GetState(), CreatureState::IDLE);

    // Built by hand because Point() activates the object before returning, and the whitelist has
    // to be filled before that.
    engine::GameObject* object = engine::GameObject::Create("Log pile");
    object->SetActive(false);
    objects.push_back(object);
    auto* point = object->AddComponent<PointOfInterest>();
    point->UseCreatureWhitelist = true;
    point->WhitelistedCreatures = {PoiCreatureLabel::None};
    // No step runs between the activation and the checks, so the attraction has to happen inside
    // this call.
    object->SetActive(true);

    EXPECT_EQ(near->GetState(), CreatureState::VISIT_POINT_OF_INTEREST);
    EXPECT_EQ(labelled->GetState(), CreatureState::IDLE) << "not on the whitelist";
    EXPECT_EQ(far->GetState(), CreatureState::IDLE) << "beyond the attraction radius";
}

TEST_F(PointOfInterestTest, ANewPointDoesNotAttractACreatureCoolingDownOrWithoutAFreeSlot) {
    PointOfInterest* point = Point({0, 0, 0});
    // Decisions never pick the point; only its arrival can attract.
    point->interactionProbability = 0.0f;
    CreatureBehaviour* cooling = Visitor({1, 0, 0});
    CreatureBehaviour* other = Visitor({-1, 0, 0});
    Step();
    ASSERT_EQ(cooling->GetState(), CreatureState::IDLE);
    ASSERT_EQ(other->GetState(), CreatureState::IDLE);
    Game::IsLoadingScreenDestroyed().Set();
    // Replays the arrival of a point that already exists: the first call takes it off the list of
    // points, the second puts it back and attracts. The full-slot check below calls only the
    // second half.
    auto announce = [point] {
        point->OnBeginBuildingMovement();
        point->OnBuildingMoved(true);
    };

    // This actor names no creature. It fills the only slot without tying either of the two
    // creatures to it.
    auto holder = std::make_shared<PointOfInterestActor>();
    engine::Transform* target = nullptr;
    ASSERT_TRUE(point->TryReserveSlot(holder, target));
    point->OnBuildingMoved(true);
    EXPECT_EQ(cooling->GetState(), CreatureState::IDLE) << "no free slot";
    EXPECT_EQ(other->GetState(), CreatureState::IDLE);

    auto visit = std::make_shared<PointOfInterestActor>();
    visit->CreatureBehaviour = cooling;
    point->FinishInteraction(holder);
    // The first call has opened the slot; this one starts the cooldown of a creature whose actor
    // never held a slot. Both creatures now face an open slot at the same distance, so the
    // cooldown is the only difference between them.
    point->FinishInteraction(visit);
    announce();
    EXPECT_EQ(cooling->GetState(), CreatureState::IDLE) << "cooling down";
    EXPECT_EQ(other->GetState(), CreatureState::VISIT_POINT_OF_INTEREST);
}

TEST_F(PointOfInterestTest, AVisitWalksToTheSlotInteractsAndEndsWithTheCooldown) {
    PointOfInterest* point = Point({3, 0, 0});
    point->characterAnimClip = std::make_shared<engine::AnimationClip>();
    point->characterAnimClip->length = 0.5f;
    // Equal bounds fix the count at two, so the interaction lasts 2 x 0.5 = 1 second.
    point->minMaxRandomRepeats = {2, 2};
    CreatureBehaviour* creature = Visitor({0, 0, 0});
    Step();
    ASSERT_EQ(creature->GetState(), CreatureState::VISIT_POINT_OF_INTEREST);
    // The slot is taken when the creature decides, before it walks, so no other creature can claim
    // it on the way.
    EXPECT_EQ(point->InteractionSlotsStates()[0].State, PointOfInterestInteractionSlot::SlotState::Reserved);
    // The creature starts 3 units away and must end within 0.5, so it has to cover more than 2.5
    // units in 4 seconds, an average above 0.625 units a second.
    player->RunFor(4.0, 0.1);
    EXPECT_LT(DistanceBetween(*creature, *point), 0.5f);
    // Leaves half a second more than the interaction's 1 second, in case the creature arrived only
    // at the end of the walk.
    player->RunFor(1.5, 0.1);
    EXPECT_EQ(point->InteractionSlotsStates()[0].State, PointOfInterestInteractionSlot::SlotState::Open);
    EXPECT_NE(creature->GetState(), CreatureState::VISIT_POINT_OF_INTEREST);
    EXPECT_FALSE(point->Admits(*creature)) << "cooling down";
}

TEST_F(PointOfInterestTest, ACancelledVisitOpensItsSlot) {
    PointOfInterest* point = Point({3, 0, 0});
    CreatureBehaviour* creature = Visitor({0, 0, 0});
    Step();
    ASSERT_EQ(creature->GetState(), CreatureState::VISIT_POINT_OF_INTEREST);
    // Feeding interrupts the visit one step after the decision, while the slot is still reserved.
    // The slot has to open within the call, as no step follows before the check.
    creature->FeedAnimal({false, 1.0f});
    EXPECT_EQ(point->InteractionSlotsStates()[0].State, PointOfInterestInteractionSlot::SlotState::Open);
}

TEST_F(PointOfInterestTest, ZeroRepeatsEndTheInteractionAtOnce) {
    PointOfInterest* point = Point({0, 0, 0});
    // No clip is set either, so the point must not need a clip length when there is nothing to
    // repeat.
    point->minMaxRandomRepeats = {0, 0};
    auto actor = std::make_shared<PointOfInterestActor>();
    engine::Transform* target = nullptr;
    ASSERT_TRUE(point->TryReserveSlot(actor, target));
    int done = 0;
    point->OnInteractionDone.Subscribe(PointOfInterestBase::OnInteractionDoneHandler::WithKey(
        PointOfInterestBase::OnInteractionDoneHandler::NewKey(), [&](const PoiActorPtr&) { ++done; }));
    // The handler has to be called during this call and exactly once, since the player is not run
    // afterwards.
    point->OnTargetDestinationReached(actor);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(point->RunningInteractions(), 0);
}

TEST_F(PointOfInterestTest, MovingTheBuildingEndsRunningInteractions) {
    PointOfInterest* point = Point({0, 0, 0});
    point->characterAnimClip = std::make_shared<engine::AnimationClip>();
    // Game time is not advanced in this test, so the interaction cannot run out by itself and only
    // the move can end it.
    point->characterAnimClip->length = 5.0f;
    auto actor = std::make_shared<PointOfInterestActor>();
    engine::Transform* target = nullptr;
    ASSERT_TRUE(point->TryReserveSlot(actor, target));
    point->OnTargetDestinationReached(actor);
    ASSERT_EQ(point->RunningInteractions(), 1);
    point->OnBeginBuildingMovement();
    EXPECT_EQ(point->RunningInteractions(), 0);
    EXPECT_EQ(point->InteractionSlotsStates()[0].State, PointOfInterestInteractionSlot::SlotState::Open);
    // A building being moved is off the list, so no creature can pick it; putting it down lists it
    // again exactly once.
    EXPECT_TRUE(PointOfInterestBase::AllPointsOfInterest().empty());
    point->OnBuildingMoved(true);
    EXPECT_EQ(PointOfInterestBase::AllPointsOfInterest().size(), 1u);
}

TEST_F(PointOfInterestTest, APlacementPreviewNeverRegisters) {
    // The preview mark is set before the object is activated, so the registration that activation
    // would bring is skipped.
    Point({0, 0, 0}, 1, true);
    EXPECT_TRUE(PointOfInterestBase::AllPointsOfInterest().empty());
}

}  // namespace
}  // namespace tolvan
