#pragma once

// The prop a farmer holds while it idles in a window pose: the phone while the player reads
// the friends list, the folded map while the world map is open. The prop hangs at its anchor
// (the hand) and goes with the component.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "protocol/CharacterAnimationState.h"

namespace tolvan {

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class FarmerIdleObject : public engine::Component {
public:
    static void RegisterType();

    // Shows the prop, making the phone when there is none yet; hides it when not enabling.
    void EnableIdleObject(bool enable);
    // The prop of the pose: the map for the world map, the phone for the social windows,
    // none for any other pose. The prop held before is destroyed.
    void SwitchIdleObject(protocol::CharacterAnimationState state);

    void OnDestroy() override;

    // Where the prop is held; the farmer itself when the template names no anchor.
    engine::Handle<engine::Transform> idleObjectAnchor;
    engine::Handle<engine::GameObject> idleObjectModel;

private:
    void CreateProp(const engine::Template& prop);
    void DestroyProp();
};

}  // namespace tolvan
