/*
 * Keeps at most one light instance in activeTorchSphere, and isEnabled guards it so that repeated
 * calls neither stack lights nor destroy one twice. The two registered fields supply the template
 * and the node to hang it on.
 */
#include "avatars/FarmerTorch.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void FarmerTorch::RegisterType() {
    engine::TypeRegistry::Register<FarmerTorch>("Tolvan.FarmerTorch")
        .Base<engine::Component>()
        .Field("torchlightNode", &FarmerTorch::torchlightNode)
        .Field("torchlightPrototype", &FarmerTorch::torchlightPrototype);
}

void FarmerTorch::EnableTorch(bool enable) {
    if (enable == isEnabled) return;
    isEnabled = enable;
    if (!enable) {
        if (engine::GameObject* light = activeTorchSphere.Get()) engine::Object::Destroy(light);
        activeTorchSphere.Reset();
        return;
    }
    // Without a template the torch still counts as enabled, just with no light to show.
    if (torchlightPrototype.empty()) return;
    // A child of the node at its origin follows the node fully, as a constraint of weight 1.
    engine::Transform* node = torchlightNode ? torchlightNode.Get() : transform();
    activeTorchSphere = torchlightPrototype.Instantiate(node);
}

void FarmerTorch::OnDestroy() {
    if (engine::GameObject* light = activeTorchSphere.Get()) engine::Object::Destroy(light);
}

}  // namespace tolvan
