// The name plate a farmer's part swapper carries, and the wardrobe scene it opens.

#include "avatars/INamePlate.h"
#include "avatars/SkinSwapper.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "world/assets/AssetManager.h"

namespace tolvan {

void SkinSwapper::CreateNamePlate(FarmerView& farmer) {
    // A second spawn or state sync of the same farmer must not stack a second plate on it.
    if (INamePlate* existing = namePlate.Get()) {
        existing->SetFarmer(&farmer);
        return;
    }
    if (namePlatePrefab.empty()) return;
    engine::GameObject* object = namePlatePrefab.Instantiate(transform());
    INamePlate* plate = object != nullptr ? object->GetComponent<INamePlate>() : nullptr;
    if (plate == nullptr) {
        engine::Debug::LogError("SkinSwapper.CreateNamePlate(): the name-plate template has no name plate");
        if (object != nullptr) engine::Object::Destroy(object);
        return;
    }
    namePlate = engine::Handle<INamePlate>(plate);
    plate->DisableCanvas();
    plate->SetFarmer(&farmer);
}

void SkinSwapper::SetDisplayName(const std::string& name) {
    if (INamePlate* plate = namePlate.Get()) plate->SetName(name);
}

void SkinSwapper::SetDisplayNameVisible(bool visible) {
    if (INamePlate* plate = namePlate.Get()) plate->SetVisible(visible, false);
}

void SkinSwapper::SetDisplayLevel(int level) {
    if (INamePlate* plate = namePlate.Get()) plate->SetLevel(level);
}

void SkinSwapper::CreateFinalUI() { AssetManager::Instance().LoadScene(FinalUISceneName, true); }

}  // namespace tolvan
