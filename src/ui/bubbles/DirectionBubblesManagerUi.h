#pragma once

// The head-up-display part that makes the direction markers and drives the behaviours that
// track objects with them. It sits in the HUD's fade layer, so its markers fade with it.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Transform.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Sprite.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class DirectionBubbleUi;
class ObjView;

// A tracker that keeps markers over the objects it follows.
class DirectionBubbleBehaviourBase {
public:
    virtual ~DirectionBubbleBehaviourBase() = default;
    // Removes every marker of the behaviour.
    virtual void ExtOnDestroy();
    virtual void ExtUpdate() {}

protected:
    std::vector<engine::Handle<DirectionBubbleUi>> activeDirectionBubbles;
};

class DirectionBubblesManagerUi : public BaseUi {
public:
    static constexpr int IconSize = 124;

    engine::Handle<engine::Transform> bubblesRoot;

    // Registers "Tolvan.DirectionBubblesManagerUi" (once).
    static void RegisterType();

    void Awake() override;
    void Update() override;

    DirectionBubbleUi* SpawnDirectionBubble(const engine::SpriteRef& icon, engine::Transform* target,
                                            bool appearOffscreenMode);
    DirectionBubbleUi* SpawnDirectionBubble(ObjView* objView, bool appearOffscreenMode);
    void SetupDirectionBubble(DirectionBubbleUi* bubble, ObjView* objView);
    // The marker icon of a view: a farmer's head photographed anew on every call (its looks
    // change), any other view's icon made once and kept under its object id.
    engine::SpriteRef GetBubbleIcon(ObjView* objView);
    void InvalidateCachedIcon(int32_t id) { iconCache.erase(id); }
    void UpdateBubbleIcon(DirectionBubbleUi* bubble, ObjView* objView);

    void AddBubbleBehaviour(std::shared_ptr<DirectionBubbleBehaviourBase> behaviour);
    void RemoveBubbleBehaviour(const std::shared_ptr<DirectionBubbleBehaviourBase>& behaviour);
    void ClearBubbleBehaviours();

    std::size_t CachedIcons() const { return iconCache.size(); }
    // The live markers under the root.
    std::vector<DirectionBubbleUi*> Bubbles() const;

private:
    engine::Transform* Root();

    std::unordered_map<int32_t, engine::SpriteRef> iconCache;
    std::vector<std::shared_ptr<DirectionBubbleBehaviourBase>> activeBubbleBehaviours;
};

}  // namespace tolvan
