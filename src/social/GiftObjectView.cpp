/*
 * Places a gift in the scene, shows who sent it and asks the server for its content on
 * interaction. Positions come from a list of free spawnpoints: Awake fills it, the first state
 * sync takes one, and removal or destruction returns it. Awake therefore has to run before the
 * first sync, or there may be no place to take.
 */
#include "social/GiftObjectView.h"

#include <memory>
#include <string>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "economy/PlayerExp.h"
#include "economy/records/RewardPoolDesc.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "production/Storage.h"
#include "protocol/GiftClaimRequestModule.h"
#include "protocol/GiftObjectSpawnModule.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/FakeFriendConfigDesc.h"
#include "world/records/GiftingConfigDesc.h"
#include "world/views/SceneView.h"

namespace tolvan {

void GiftObjectView::Awake() {
    InteractiveObjectView::Awake();
    // Positions belong to one scene, so another game level needs a fresh search.
    if (!spawnpointsInit || spawnpointsScene.id() != Game::GameLevel().id()) InitSpawnpoints();
}

// Each direct child of the tagged marker is one place. Without a marker the list stays empty, yet
// it counts as initialised and Awake does not search again in that scene.
void GiftObjectView::InitSpawnpoints() {
    availableSpawnpoints.clear();
    if (engine::GameObject* marker = engine::GameObject::FindWithTag(SpawnpointTag)) {
        engine::Transform* points = marker->transform();
        for (int i = 0; i < points->childCount(); ++i) availableSpawnpoints.push_back(points->GetChild(i)->position());
    }
    spawnpointsInit = true;
    spawnpointsScene = Game::GameLevel();
    engine::Debug::Log("Found " + std::to_string(availableSpawnpoints.size()) + " spawnpoints for gifts");
}

void GiftObjectView::OnStateSync(const protocol::ObjectSpawnModule& state) {
    InteractiveObjectView::OnStateSync(state);
    const auto* gift = protocol::moduleCast<protocol::GiftObjectSpawnModule>(&state);
    if (gift == nullptr) {
        engine::Debug::LogErrorFormat("{}: synced by a {}, not a GiftObjectSpawnModule", name(),
                                      state.getClassInfo().name);
        return;
    }
    GiftId = gift->giftId;
    SourcePlayerId = gift->sourcePlayerId;
    SourcePlayerName = gift->sourcePlayerName;
    // A gift without an appearance gets the default one, so nothing from an earlier sync remains.
    SourcePlayerAppearance = gift->sourcePlayerAppearance
                                 ? CharacterPartSelection::FromNetworkModule(*gift->sourcePlayerAppearance)
                                 : CharacterPartSelection();
    // The built-in friend's name comes from its design record and replaces the one in the message.
    if (SourcePlayerId == FakeFriendConfigDesc::FakeFriendPlayerId && FrontEnd::IsInstantiated()) {
        if (const auto fakeFriend = FrontEnd::Instance()->DesignDB().FakeFriendDesc())
            SourcePlayerName = fakeFriend->FakeFriendName();
    }
    // A state sync of a gift that already lies keeps its place.
    if (spawnpoint) return;
    if (availableSpawnpoints.empty()) {
        engine::Debug::LogWarning("No valid spawnpoint found while spawning gift object");
        return;
    }
    // Places are taken from the front and returned to the back. With A, B and C free, a gift takes
    // A; once it is gone the order is B, C, A, and the next gift lies at B.
    spawnpoint = availableSpawnpoints.front();
    availableSpawnpoints.pop_front();
    transform()->SetPosition(*spawnpoint);
}

// Resetting the optional makes a second call do nothing, so a view that goes through both Remove
// and OnDestroy returns its place once.
void GiftObjectView::GiveBackSpawnpoint() {
    if (!spawnpoint) return;
    availableSpawnpoints.push_back(*spawnpoint);
    spawnpoint.reset();
}

void GiftObjectView::Remove(int32_t reason) {
    GiveBackSpawnpoint();
    InteractiveObjectView::Remove(reason);
}

void GiftObjectView::OnDestroy() {
    GiveBackSpawnpoint();
    InteractiveObjectView::OnDestroy();
}

// Claims work only in the player's own scene and need a gifting entry for the player's level whose
// reward pool exists; otherwise nothing is sent.
void GiftObjectView::Interact(ActorView* interactor) {
    InteractiveObjectView::Interact(interactor);
    const SceneView* scene = Game::GameLevel().Get();
    if (scene == nullptr || !scene->IsMyScene() || !FrontEnd::IsInstantiated()) return;
    DesignDB& designDb = FrontEnd::Instance()->DesignDB();
    const std::shared_ptr<GiftingConfigDesc> config = designDb.GiftingConfigDesc();
    std::optional<DailyLimitConfigEntry> entry;
    if (config == nullptr || !config->TryGetEntryForLevel(Game::PlayerExp().Level(), entry)) return;
    const auto pool = designDb.GetById<RewardPoolDesc>(entry->descId);
    if (pool == nullptr) return;
    // Room is checked against the pool's entries before the request. The view is not removed here,
    // so a gift refused for a full storage stays and can be tried again.
    if (Game::Items().HasRoomForLoot(pool->entries)) {
        ModuleSender::SendToServer(protocol::GiftClaimRequestModule(GiftId));
    } else {
        Game::EventBus().Post<TolvanEvent::OnStorageFull>(designDb.GetById(StorageBuildingDescId));
    }
}

}  // namespace tolvan
