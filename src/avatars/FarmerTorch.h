#pragma once

// The farmer's torch: a light made from its template while the torch burns, following the
// node it is bound to, and gone when the torch is put out or the farmer goes.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

namespace tolvan {

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class FarmerTorch : public engine::Component {
public:
    static void RegisterType();

    // Nothing when the torch is already in that state.
    void EnableTorch(bool enable);
    bool IsEnabled() const { return isEnabled; }

    void OnDestroy() override;

    engine::Handle<engine::Transform> torchlightNode;
    engine::Template torchlightPrototype;

private:
    bool isEnabled = false;
    engine::Handle<engine::GameObject> activeTorchSphere;
};

}  // namespace tolvan
