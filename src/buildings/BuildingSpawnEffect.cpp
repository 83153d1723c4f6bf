/*
 * Chooses and plays the sound, animation trigger and particle template for a building that has
 * just appeared. PlaySpawnEffect picks by desc kind first and by request reason second, and hands
 * the smoke and rainbow cases to PlayFinalBuildingSpawnEffect. That method turns the footprint and
 * the desc's settings into a yaw and a size class, which selects the template. A missing desc,
 * sound, audio manager or front end makes the step concerned end quietly.
 */
#include "buildings/BuildingSpawnEffect.h"

#include <algorithm>

#include "buildings/BuildingView.h"
#include "buildings/records/DecorationBuildingDesc.h"
#include "buildings/records/PlotBuildingDesc.h"
#include "core/Game.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "services/audio/AudioEvent.h"
#include "services/audio/AudioManager.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/SceneView.h"
#include "world/visual/FxPrefabs.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

void PlayEffect(const engine::Template& effect, const engine::Vector3& at, const engine::Quaternion& rotation) {
    if (effect.empty()) return;
    if (engine::GameObject* made = effect.Instantiate(at, rotation)) {
        // The instance is handed to a delayed destroy at once, so no caller has to keep track of
        // it.
        engine::Object::Destroy(made, BuildingSpawnEffect::EffectSeconds);
    }
}

// A sound the desc leaves out, or one that cannot be read, is simply not heard.
void PlaySound(const engine::AssetRef& sound, engine::GameObject* source) {
    AudioManager* audio = Game::AUDIO();
    if (audio == nullptr || sound.IsEmpty()) return;
    if (AudioEventPtr event = AudioEvent::Load(sound)) audio->Play(event, AudioLoopMode::PlayAsMarkedInSource, source);
}

const FxPrefabs* Effects() {
    // Null until the front end exists; the database keeps ownership, so callers must not delete
    // the result.
    return FrontEnd::IsInstantiated() ? FrontEnd::Instance()->VisualDB().FxPrefabs().get() : nullptr;
}

// The removal effect sits on the construction model's effect info, which comes with the
// construction sites; until then every model lacks it and only the log says so.
void PlayConstructionRemoval(BuildingView& view) {
    if (view.Variant() == nullptr) {
        engine::Debug::LogError("PlaySpawnEffect() Failed: Variant index error.");
        return;
    }
    const SceneView* level = Game::GameLevel().Get();
    // In a house scene the missing effect is not reported; in other scenes, or with no scene at
    // all, it is logged as an error.
    if (level != nullptr && level->IsAnyHouse()) return;
    engine::Debug::LogError("PlaySpawnEffect() Failed: Construction model or its ConstructionSiteEffectInfo are missing.");
}

}  // namespace

void BuildingSpawnEffect::PlaySpawnEffect(BuildingView& view, BuildingRequestType reason) {
    const BuildingDesc* desc = view.BuildingObjDesc();
    if (desc == nullptr) return;
    // This test comes before the switch, so decorations and plots get smoke and the placement
    // sound whatever the reason, even Unknown.
    if (dynamic_cast<const DecorationBuildingDesc*>(desc) != nullptr ||
        dynamic_cast<const PlotBuildingDesc*>(desc) != nullptr) {
        PlaySound(desc->PlacementSound, view.gameObject());
        PlayFinalBuildingSpawnEffect(view, BuildingSpawnEffectType::SmokeExplosion);
        return;
    }
    switch (reason) {
        case BuildingRequestType::FinishConstructionSite:
        case BuildingRequestType::InstantBuilt:
            PlayConstructionRemoval(view);
            if (engine::Animator* animator = view.GetComponentInChildren<engine::Animator>()) {
                animator->SetTrigger("ConstructionFinished");
            }
            // An instant build sounds like a placement, while a finished construction site uses
            // the repair sound.
            PlaySound(reason == BuildingRequestType::InstantBuilt ? desc->PlacementSound : desc->RepairSound,
                      view.gameObject());
            break;
        case BuildingRequestType::UpgradeBuilding:
            engine::Debug::LogWarning(
                "TODO: Setup VFX for UpgradingBuildings. Currenlty using RepairWorndownBuilding VFX");
            // An upgrade runs on into the repair case and so gets the same sound and rainbow.
            [[fallthrough]];
        case BuildingRequestType::RepairWorndownBuilding:
            PlaySound(desc->RepairSound, view.gameObject());
            PlayFinalBuildingSpawnEffect(view, BuildingSpawnEffectType::Rainbow);
            break;
        case BuildingRequestType::Unknown: break;
    }
}

// A forced setting wins over the footprint. Auto turns the effect only when x is the longer side:
// 4 by 2 gives 90 degrees, while 2 by 4, 3 by 3 and a missing footprint give 0.
float BuildingSpawnEffect::EffectYaw(SpawnEffectRotation rotation, const engine::Vector2Int* footprint) {
    switch (rotation) {
        case SpawnEffectRotation::Force_0_Degrees: return 0.0f;
        case SpawnEffectRotation::Force_45_Degrees: return 45.0f;
        case SpawnEffectRotation::Force_90_Degrees: return 90.0f;
        case SpawnEffectRotation::Force_135_Degrees: return 135.0f;
        case SpawnEffectRotation::Auto: break;
    }
    return footprint != nullptr && footprint->x > footprint->y ? 90.0f : 0.0f;
}

// A forced size ignores the footprint. In Auto the longest side decides, and the rainbow needs one
// tile more to count as big: a side of 5 gives class 2 for smoke but 1 for the rainbow. Sides of 3
// and 4 give 1 for both, and anything smaller gives 0.
int BuildingSpawnEffect::EffectSizeClass(SpawnEffectSize size, BuildingSpawnEffectType type, int largestSide) {
    switch (size) {
        case SpawnEffectSize::ForceSmall: return 0;
        case SpawnEffectSize::ForceMedium: return 1;
        case SpawnEffectSize::ForceBig: return 2;
        case SpawnEffectSize::Auto: break;
    }
    const int big = type == BuildingSpawnEffectType::Rainbow ? 6 : 5;
    if (largestSide >= big) return 2;
    return largestSide >= 3 ? 1 : 0;
}

void BuildingSpawnEffect::PlayFinalBuildingSpawnEffect(BuildingView& view, BuildingSpawnEffectType type) {
    const BuildingDesc* desc = view.BuildingObjDesc();
    if (desc == nullptr) return;
    const BuildingVariant* variant = view.Variant();
    // A missing variant is logged but does not stop the effect: with a largest side of 0 and no
    // footprint, the Auto settings give the small size and a yaw of 0.
    if (variant == nullptr) engine::Debug::LogError("Variant for variantId " + std::to_string(view.VariantId) + " not found.");
    const int largest = variant != nullptr ? std::max(variant->size.x, variant->size.y) : 0;
    const float yaw = EffectYaw(desc->SpawnEffectRotation, variant != nullptr ? &variant->size : nullptr);
    const int sizeClass = EffectSizeClass(desc->SpawnEffectSize, type, largest);
    const FxPrefabs* fx = Effects();
    if (fx == nullptr) return;
    // Both arrays are indexed by the size class, so their order must stay small, medium, big to
    // match EffectSizeClass.
    const engine::Template* const rainbow[] = {&fx->BuildingRepairEffectSmall, &fx->BuildingRepairEffectMedium,
                                               &fx->BuildingRepairEffectBig};
    const engine::Template* const smoke[] = {&fx->DecorationSpawnEffectSmall, &fx->DecorationSpawnEffectMedium,
                                             &fx->DecorationSpawnEffectBig};
    const engine::Template& chosen = *(type == BuildingSpawnEffectType::Rainbow ? rainbow : smoke)[sizeClass];
    PlayEffect(chosen, view.Position(), engine::Quaternion::Euler(0.0f, yaw, 0.0f));
}

}  // namespace tolvan
