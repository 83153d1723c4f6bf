// The dress-change effect: where a newly worn part sits, and the puff and the animation
// that greet it.

#include "avatars/SkinSwapper.h"
#include "core/anim/AnimHashes.h"
#include "core/util/GameObjectUtils.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

// Walks the whole hierarchy, since SetLayer is called per object and the effect's children need
// the layer too.
void SetLayerOfAll(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    engine::Transform* t = object.transform();
    for (int i = 0; i < t->childCount(); ++i) SetLayerOfAll(*t->GetChild(i)->gameObject(), layer);
}

}  // namespace

// Looks for the worn instance by its name, first by prefabName and then by the part keys, each
// with the "(Clone)" ending. When neither is found the centre is the zero vector. Mouth and beard
// use a point at the head joint instead, and keep the centre only if the joint is missing.
engine::Vector3 SkinSwapper::GetDressCenterPosition(const PartConfig& config) const {
    engine::GameObject* part = GameObjectUtils::FindDeepChild(gameObject(), config.prefabName + "(Clone)");
    if (part == nullptr) part = GameObjectUtils::FindDeepChild(gameObject(), config.GetPartsKeys() + "(Clone)");
    const engine::Vector3 centre =
        part != nullptr ? GameObjectUtils::CalculateObjectMeshBounds(part).center : engine::Vector3(0, 0, 0);
    const std::string& category = config.GetCategoryKey();
    if (category != "mouth" && category != "beard") return centre;
    engine::GameObject* head = GameObjectUtils::FindDeepChild(gameObject(), "E_Head_Jt");
    if (head == nullptr) {
        engine::Debug::LogWarning("Didn't find headJoint!");
        return centre;
    }
    const engine::Transform* t = head->transform();
    // The offset is turned with the head and scaled by the x scale alone, so it assumes even
    // scaling: at scale 2 it becomes (-0.5, 0.24, 0) along the head's axes.
    return t->position() + (t->rotation() * engine::Vector3(-0.25f, 0.12f, 0.0f)) * t->lossyScale().x;
}

void SkinSwapper::PlayDressChangeEffect(const PartConfig& config) {
    const FxPrefabs* fx = nullptr;
    // Declared out here so that it holds the table until the call below returns; fx and the
    // template pointer passed on both point into it.
    std::shared_ptr<const FxPrefabs> prefabs;
    if (FrontEnd::IsInstantiated()) prefabs = FrontEnd::Instance()->VisualDB().FxPrefabs();
    fx = prefabs.get();
    PlayDressChangeEffect(config, fx != nullptr ? &fx->ChangeDressFx : nullptr);
}

void SkinSwapper::PlayDressChangeEffect(const PartConfig& config, const engine::Template* effect) {
    // Without a template the puff is left out, but the animation below still plays.
    if (effect != nullptr && !effect->empty()) {
        engine::GameObject* puff =
            effect->Instantiate(GetDressCenterPosition(config), engine::Quaternion::identity, nullptr);
        if (puff != nullptr) {
            SetLayerOfAll(*puff, FullscreenUILayer);
            engine::Object::Destroy(puff, 3.0f);
        }
    }
    auto* animator = GetComponent<engine::Animator>();
    if (animator == nullptr) return;
    const std::string& category = config.GetCategoryKey();
    // Hat and hair share one trigger, a beard sets none, and all other categories, mouth included,
    // use the general one.
    if (category == "hat" || category == "hair") animator->SetTrigger(AnimHashes::EquipHat);
    else if (category != "beard") animator->SetTrigger(AnimHashes::Equip);
}

}  // namespace tolvan
