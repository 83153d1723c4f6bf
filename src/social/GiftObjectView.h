#pragma once

// A gift a friend left on the farm. It lies on one of the scene's gift spawn points, which
// the gifts share first come first served, and a tap on the own farm claims it once the
// storage has room for what it may hold.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Handle.h"
#include "avatars/records/CharacterPartSelection.h"
#include "world/views/InteractiveObjectView.h"

namespace tolvan {

class SceneView;

class GiftObjectView : public InteractiveObjectView {
public:
    using BaseView = InteractiveObjectView;
    static constexpr const char* ViewClassName = "GiftObjectView";
    static constexpr const char* SpawnpointTag = "SpawnpointGift";
    // The storage whose full toast a gift that does not fit shows.
    static constexpr int32_t StorageBuildingDescId = 230061;

    int32_t GiftId = 0;
    int64_t SourcePlayerId = 0;
    std::string SourcePlayerName;
    CharacterPartSelection SourcePlayerAppearance;

    // Shared by the gifts of the scene; the first gift of each scene rebuilds the queue.
    static inline std::deque<engine::Vector3> availableSpawnpoints;
    static inline bool spawnpointsInit = false;
    // The scene the queue was built for: a new scene view stands for a new scene.
    static inline engine::Handle<SceneView> spawnpointsScene;

    void Awake() override;
    void OnDestroy() override;
    void OnStateSync(const protocol::ObjectSpawnModule& state) override;
    void Remove(int32_t reason) override;
    void Interact(ActorView* interactor) override;

    const std::optional<engine::Vector3>& Spawnpoint() const { return spawnpoint; }

private:
    static void InitSpawnpoints();
    void GiveBackSpawnpoint();

    std::optional<engine::Vector3> spawnpoint;
};

}  // namespace tolvan
