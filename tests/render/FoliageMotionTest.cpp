// Plants of separate pieces: a piece sways while the own farmer stands in it, a plant with
// nobody near is not tested before a running farmer could reach it, and at the end of a
// harvest the pieces tip over, fade and hide until the plant regrows.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "avatars/FarmerView.h"
#include "avatars/records/FarmerDesc.h"
#include "client/ClientTypes.h"
#include "core/Game.h"
#include "engine/NavigationTestSupport.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "render/AlphaControl.h"
#include "render/foliage/FoliageAnimationManager.h"
#include "render/foliage/FoliageAnimator.h"
#include "production/harvesting/HarvestableObjDesc.h"
#include "support/LogCapture.h"
#include "support/TestBundles.h"
#include "world/assets/AssetManager.h"
#include "world/design/DesignDB.h"

namespace tolvan::testing {
namespace {

using engine::Vector3;

// Plants are built from cubes on a small walkable square, and the tests move the one farmer or the
// clock and call Pass() by hand to see which pieces react. The farmer is registered as the
// player's own in the global Game::Me(), which the animators use, so it must exist before a plant
// is tested and be cleared afterwards. A plant needs a step after its making for its setup to run,
// and a pass before its due time does nothing, so waiting and passing have to come in the right
// order. The last test runs the same checks on a plant loaded from the asset bundles.
class FoliageMotionTest : public engine::testing::NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        // The ground reaches from -10 to 10 on both axes. A plant at the origin is on it, one at x
        // = 60 is not.
        ground = MakeSurface({engine::testing::Slab(-10, 10, -10, 10)}, "Ground")->gameObject();
        engine::GameObject* object = engine::GameObject::Create("Me");
        // The farmer starts about 11.3 m from the origin, so a plant there begins with nobody near
        // it.
        object->transform()->SetPosition({8, 0, 8});
        me = object->AddComponent<FarmerView>();
        desc = std::make_shared<FarmerDesc>();
        desc->actorStats.runSpeed = 4.0f;
        // The fixture keeps its own pointer to the description, so a test can change the run speed
        // after the farmer was set up.
        me->ObjDesc = desc;
        Game::Me() = engine::Handle<FarmerView>(me);
    }
    void TearDown() override {
        // The global handle is cleared before the farmer is destroyed, so nothing can reach him
        // through it during the rest of the teardown.
        Game::Me() = {};
        for (engine::GameObject* plant : plants) engine::Object::DestroyImmediate(plant);
        engine::Object::DestroyImmediate(me->gameObject());
        engine::Object::DestroyImmediate(ground);
        // The manager sits on a game object of its own that belongs to no plant, so it has to be
        // destroyed separately. Otherwise its list of animators would carry over into the next
        // test, which counts them.
        if (FoliageAnimationManager::InstanceExists()) {
            engine::Object::DestroyImmediate(FoliageAnimationManager::Instance()->gameObject());
        }
        // This sum is static and would otherwise go on growing from test to test.
        FoliageAnimator::TotalSetupTime = 0.0f;
        NavigationTest::TearDown();
    }
    // A plant of cube pieces of 0.4 m at the given places (relative to the plant).
    FoliageAnimator* Plant(const Vector3& at, const std::vector<Vector3>& pieces) {
        engine::GameObject* plant = engine::GameObject::Create("Bush");
        plant->transform()->SetPosition(at);
        plant->AddComponent<AlphaControl>();
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            engine::GameObject* piece = engine::GameObject::Create("Leaf " + std::to_string(i));
            piece->transform()->SetParent(plant->transform(), false);
            piece->transform()->SetLocalPosition(pieces[i]);
            // The cube mesh is one unit wide, so a scale of 0.4 gives a piece that reaches 0.2 m
            // to each side. The expected group radius is built on this.
            piece->transform()->SetLocalScale({0.4f, 0.4f, 0.4f});
            piece->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshLibrary::Get("Cube"));
            piece->AddComponent<engine::MeshRenderer>();
        }
        // The animator comes last, when all pieces are in place, because its setup collects what
        // it finds below the plant.
        auto* animator = plant->AddComponent<FoliageAnimator>();
        plants.push_back(plant);
        Step();  // its setup runs when it starts
        return animator;
    }
    void Wait(float seconds) { Step(seconds); }

    engine::GameObject* ground = nullptr;
    FarmerView* me = nullptr;
    std::shared_ptr<FarmerDesc> desc;
    std::vector<engine::GameObject*> plants;
};

TEST_F(FoliageMotionTest, SetupSpansThePiecesAndAPlantNoActorCanReachStaysStill) {
    FoliageAnimator* bush = Plant({0, 0, 0}, {{-0.5f, 0, 0}, {0.5f, 0, 0}});
    ASSERT_TRUE(bush->IsSetupDone());
    EXPECT_NEAR(bush->GroupRadius, 0.2f + 0.5f, 1e-4f) << "half the widest piece plus the farthest piece";
    EXPECT_EQ(FoliageAnimationManager::Instance()->subscribedAnimators().size(), 1u);

    // This plant is put on the list by hand, since only the animator removes itself and the game
    // object still has to be destroyed at the end.
    engine::GameObject* far = plants.emplace_back(engine::GameObject::Create("Far"));
    far->transform()->SetPosition({60, 0, 0});
    engine::GameObject* piece = engine::GameObject::Create("Leaf");
    piece->transform()->SetParent(far->transform(), false);
    piece->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshLibrary::Get("Cube"));
    piece->AddComponent<engine::MeshRenderer>();
    far->AddComponent<FoliageAnimator>();
    Step();
    Step();
    EXPECT_EQ(far->GetComponent<FoliageAnimator>(), nullptr) << "off the walkable ground it removes itself";
    // Only the bush remains subscribed. An animator that removes itself must not leave an entry
    // behind.
    EXPECT_EQ(FoliageAnimationManager::Instance()->subscribedAnimators().size(), 1u);
}

TEST_F(FoliageMotionTest, APieceSwaysWhileTheFarmerStandsInItAndAFarPlantWaitsForARunningFarmer) {
    FoliageAnimator* bush = Plant({0, 0, 0}, {{-0.5f, 0, 0}, {0.5f, 0, 0}});
    bush->Pass();
    const float now = engine::Time::realtimeSinceStartup();
    const float distance = Vector3::Distance(me->transform()->position(), bush->GroupCenter);
    // The next test is due when a running farmer could reach the plant's edge, with a tenth of the
    // time taken off. With the centre near the origin this is about (11.31 - 0.7 - 0.24) / 4 * 0.9
    // = 2.33 s from now.
    EXPECT_NEAR(bush->timeNextRequiredUpdate(), now + (distance - bush->GroupRadius - 0.24f) / 4.0f * 0.9f, 1e-3f);

    // Nobody can be there before then, so a farmer who appears inside is not seen yet.
    me->transform()->SetPosition({0.5f, 0, 0});
    const float due = bush->timeNextRequiredUpdate();
    Wait(0.01f);
    // This pass comes before the due time and must return without looking at the farmer, so both
    // the due time and the actor count keep their values.
    bush->Pass();
    EXPECT_EQ(bush->timeNextRequiredUpdate(), due);
    EXPECT_EQ(bush->actorsInArea(), 0);
    Wait(due - engine::Time::realtimeSinceStartup() + 0.01f);
    bush->Pass();
    EXPECT_EQ(bush->actorsInArea(), 1);
    // The reference is read again after the next pass, which relies on the list of pieces not
    // being rebuilt in between.
    const Foliage& right = bush->foliageObjects()[1];
    EXPECT_TRUE(right.IsPlayingAnim);
    EXPECT_EQ(right.TouchingActor.Get(), me);
    EXPECT_FALSE(bush->foliageObjects()[0].IsPlayingAnim) << "the other piece was not brushed";

    Wait(0.2f);
    bush->Pass();
    engine::GameObject* piece = right.object.Get();
    // The angle between the piece's up axis and the world's shows a tilt in whatever direction it
    // bends.
    EXPECT_GT(Vector3::Angle(piece->transform()->rotation() * Vector3(0, 1, 0), Vector3(0, 1, 0)), 1.0f);

    // Once the sway is over the piece stops; the farmer still inside does not restart it.
    Wait(1.1f);
    bush->Pass();
    // The first pass after 1.3 s ends the sway. The second one would start it again if a farmer
    // who merely stands there counted as a new touch.
    bush->Pass();
    EXPECT_FALSE(bush->foliageObjects()[1].IsPlayingAnim);
}

TEST_F(FoliageMotionTest, AFarmerWhoCannotRunIsLookedAtAgainInTheNextFrame) {
    FoliageAnimator* bush = Plant({0, 0, 0}, {{0, 0, 0}});
    ASSERT_TRUE(bush->IsSetupDone()) << "a plant of one piece on walkable ground stays";
    // The time to reach the plant is a distance divided by this speed, so zero needs a case of its
    // own. The result must be the present time and not infinity, or the plant would never be
    // tested again.
    desc->actorStats.runSpeed = 0.0f;
    bush->Pass();
    EXPECT_NEAR(bush->timeNextRequiredUpdate(), engine::Time::realtimeSinceStartup(), 1e-4f);
}

TEST_F(FoliageMotionTest, TheEndOfAHarvestTipsFadesAndHidesThePiecesUntilTheyRegrow) {
    FoliageAnimator* bush = Plant({0, 0, 0}, {{-0.5f, 0, 0}, {0.5f, 0, 0}});
    // The resting place is noted before the harvest ends, because the animation moves the piece
    // itself.
    const Vector3 rest = bush->foliageObjects()[0].object->transform()->position();
    bush->TriggerFinishHarvesting();
    EXPECT_EQ(bush->harvestState(), HarvestState::FinishHarvesting);
    Wait(0.35f);
    bush->Pass();
    engine::GameObject* piece = bush->foliageObjects()[0].object.Get();
    EXPECT_GT(piece->transform()->position().y, rest.y + 0.9f) << "halfway, the hop is at its top";
    const float alpha = bush->GetComponent<AlphaControl>()->AlphaScripted;
    // The fade follows the fifth power of the elapsed share: at one half, 1 - 0.03125 gives about
    // 0.97. The pieces stay almost opaque for the first half and vanish mostly near the end.
    EXPECT_NEAR(alpha, 1.0f - 0.5f * 0.5f * 0.5f * 0.5f * 0.5f, 0.02f);

    // This brings the total to 0.75 s, just past the end of the animation, whose middle was at
    // 0.35 s.
    Wait(0.4f);
    bush->Pass();
    EXPECT_EQ(bush->harvestState(), HarvestState::Depleted);
    EXPECT_FALSE(piece->activeSelf());
    // The piece is already back in its place while it is hidden, so regrowing can show it without
    // a jump.
    EXPECT_EQ(piece->transform()->position(), rest);

    bush->TriggerRegrow();
    EXPECT_EQ(bush->harvestState(), HarvestState::Harvestable);
    EXPECT_TRUE(piece->activeSelf());
    // The alpha has to return as well, since an active piece would otherwise stay faded out.
    EXPECT_FLOAT_EQ(bush->GetComponent<AlphaControl>()->AlphaScripted, 1.0f);

    // This path hides the pieces at once, with neither waiting nor a pass.
    bush->TriggerDepleteImmediately();
    EXPECT_FALSE(piece->activeSelf());
}

TEST_F(FoliageMotionTest, AToolHitSwaysEveryPiece) {
    FoliageAnimator* bush = Plant({0, 0, 0}, {{-0.5f, 0, 0}, {0.5f, 0, 0}});
    // The farmer stands far away at (8, 0, 8), so the sway comes from the call alone. It skips the
    // distance test, and the own farmer is entered as the one touching every piece.
    bush->TriggerToolHit();
    for (const Foliage& piece : bush->foliageObjects()) {
        EXPECT_TRUE(piece.IsPlayingAnim);
        EXPECT_EQ(piece.TouchingActor.Get(), me);
    }
}

// The farm's wild wheat, as the repository ships it: the animator directs a plant of stalks
// that bend one by one as the farmer walks through, and its ground shadow is no stalk.
TEST_F(FoliageMotionTest, TheShippedWildWheatBendsStalkByStalkAndItsShadowStaysStill) {
    RegisterClientTypes();
    AssetManager& assets = AssetManager::Instance();
    // The asset manager is shared by all tests, so its setting is saved here and put back once the
    // plant's description is loaded.
    const bool usedBundles = assets.Config.UseAssetBundles;
    assets.ClearBundles();
    assets.Config.UseAssetBundles = true;
    TestBundles::AddSourceFolder(assets, TestBundles::AppSourceFolder());
    const auto wheat = DesignDB().GetById<HarvestableObjDesc>(380007);
    assets.ClearBundles();
    assets.Config.UseAssetBundles = usedBundles;
    // The check waits until the setting is restored. ASSERT_NE leaves the test on failure, and
    // placed earlier it would leave the bundles switched on for the tests that follow.
    ASSERT_NE(wheat, nullptr);
    engine::GameObject* plant = plants.emplace_back(wheat->Model.Instantiate());
    ASSERT_NE(plant, nullptr);
    plant->transform()->SetPosition({2, 0, 2});
    Step();

    auto* animator = plant->GetComponent<FoliageAnimator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_TRUE(animator->IsSetupDone()) << "the wheat stands on walkable ground";
    ASSERT_EQ(animator->foliageObjects().size(), 5u);
    // rfind with position 0 only matches at the start of the name, so this checks a prefix. The
    // shadow would fail it if it had been collected as a piece.
    for (const Foliage& stalk : animator->foliageObjects()) EXPECT_EQ(stalk.object->name().rfind("Stalk ", 0), 0u);

    me->transform()->SetPosition(animator->foliageObjects()[0].GroundPosition);
    Wait(1.0f);
    animator->Pass();
    EXPECT_EQ(animator->actorsInArea(), 1);
    EXPECT_TRUE(animator->foliageObjects()[0].IsPlayingAnim);
    int swaying = 0;
    for (const Foliage& stalk : animator->foliageObjects()) swaying += stalk.IsPlayingAnim ? 1 : 0;
    // The exact number depends on how close together the stalks stand, so the test only asks that
    // at least one of the five stays still.
    EXPECT_LT(swaying, 5) << "only the stalks the farmer brushes bend";
}

}  // namespace
}  // namespace tolvan::testing
