#pragma once

// The ground of the NPC cases: the production fixture's front end, sender and frame loop,
// a scene of a chosen kind, NPC records read from JSON and spawned through the view
// factory, and the NPC views' shared state put back when the case ends.

#include <memory>
#include <string>

#include "core/Flag.h"
#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "npc/npcs/NpcDesc.h"
#include "npc/npcs/NpcView.h"
#include "production/ProductionFixture.h"
#include "protocol/NpcSpawnModule.h"
#include "world/records/FeatureUnlockDesc.h"
#include "world/views/SceneView.h"

namespace tolvan::testing {

// A scene view of a fixed kind.
class NpcFixtureScene : public SceneView {
public:
    bool farm = true, mine = true, adventure = false;
    bool IsAnyFarm() const override { return farm; }
    bool IsMyScene() const override { return mine; }
    bool IsAdventure() const override { return adventure; }
};

class NpcFixture : public ProductionFixture {
protected:
    static constexpr int32_t kNpcDescId = 240101;
    static constexpr int32_t kPoolDescId = 260101;

    // A worker whose model has the rig the view looks for (animator, sockets, hip).
    static std::string NpcJson(const std::string& extra = "") {
        return R"({"radius": 0.4, "npcDialogsDescId": -1, "rewardPoolDescId": )" + std::to_string(kPoolDescId) +
               (extra.empty() ? "" : ", " + extra) + R"(,
            "UnrecruitedBehaviourData": {"npcControllerType": 0, "npcAiOptions": {"WalkSpeed": 1.5}},
            "NavMeshAgentData": {"AreaMask": -1},
            "Model": {"name": "Worker", "components": [], "children": [
                {"name": "Rig", "components": [{"$type": "Engine.Animator"}], "children": [
                    {"name": "axe_jnt"}, {"name": "addtool_jnt"}, {"name": "addtool2_jnt"},
                    {"name": "A_Hip_Jt"}]}]}})";
    }

    void SetUp() override {
        ProductionFixture::SetUp();
        scene = engine::GameObject::Create("Scene")->AddComponent<NpcFixtureScene>();
        Game::GameLevel() = scene;
        auto unlocks = std::make_shared<FeatureUnlockDesc>();
        unlocks->unlocks.push_back(FeatureUnlock{Feature::NPC_GIFTS, 1});
        NpcView::featureUnlockDesc() = unlocks;
        auto pool = std::make_shared<ObjDesc>();
        pool->id = kPoolDescId;
        FrontEnd::Instance()->DesignDB().Register(pool);
    }
    void TearDown() override {
        NpcView::AllNpcs().clear();
        NpcView::featureUnlockDesc() = nullptr;
        Game::GameLevel() = {};
        if (scene != nullptr) engine::Object::Destroy(scene->gameObject());
        Game::IsSceneSyncCompleted().Unset();
        ProductionFixture::TearDown();
    }

    NpcView* SpawnNpc(const std::shared_ptr<NpcDesc>& desc, int32_t objId, bool owned, int64_t rewardCooldown,
                      engine::Vector3 at = {3.0f, 0.0f, 4.0f}) {
        protocol::NpcSpawnModule spawn;
        spawn.objId = objId;
        spawn.descId = desc->id;
        spawn.position = protocol::Vector3fModule(at.x, at.y, at.z);
        spawn.rotation = protocol::Vector3fModule(0.0f, 0.0f, 0.0f);
        spawn.scale = protocol::Vector3fModule(1.0f, 1.0f, 1.0f);
        spawn.owned = owned;
        spawn.rewardCooldown = rewardCooldown;
        return dynamic_cast<NpcView*>(ObjViewFactory::CreateView(desc, objId, spawn).Get());
    }

    NpcFixtureScene* scene = nullptr;
};

}  // namespace tolvan::testing
