/*
 * Makes icons for descs by photographing inactive copies of their models. Install first hands the
 * copied set-ups to UiUtils and then registers the generator, so the set-ups are in place when the
 * first icon is asked for. Companions and plain copies look their model up by desc id, buildings
 * by template, and customization parts go to CustomizationIcon. Copies are reused because the
 * building icon cache has the object's address in its key: a new copy for each request would never
 * find an earlier icon.
 */
#include "ui/icons/DescIconSnapshots.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "buildings/records/BuildingDesc.h"
#include "engine/app/Log.h"
#include "npc/records/CompanionDesc.h"
#include "ui/icons/CustomizationIcon.h"
#include "ui/kernel/UiUtils.h"
#include "world/desc/SpawnableObjectDesc.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/UiSpritesMisc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

// A copy that stays asleep: it only serves as the source of snapshots.
engine::GameObject* KeepInactive(const engine::Template& source, engine::Transform* keeper) {
    // The flag is changed in a copy of the tree, before anything is created. The source template
    // stays as it was, and the object comes into being inactive instead of being switched off
    // afterwards.
    nlohmann::json tree = source.tree();
    tree["active"] = false;
    engine::GameObject* object =
        engine::Template(std::move(tree))
            .Instantiate(UiUtils::GeneralGarbageDumpPosition, engine::Quaternion::identity, keeper);
    // A copy under a keeper lives as long as the keeper does; a root has no such owner and would
    // go with its scene.
    if (object != nullptr && keeper == nullptr) engine::Object::DontDestroyOnLoad(object);
    return object;
}

engine::Handle<engine::GameObject> KeptSetup(const ComponentTemplate& setup, engine::Transform* keeper) {
    // An empty set-up becomes an empty handle, so nothing is created for it.
    return engine::Handle<engine::GameObject>(setup.empty() ? nullptr : KeepInactive(setup.Template, keeper));
}

}  // namespace

bool DescIconSnapshots::Install(VisualDB& visualDB, engine::Transform* keeper) {
    const auto setups = visualDB.UiIconSnapshotSetups();
    if (!setups) {
        engine::Debug::LogWarning("DescIconSnapshots: no icon snapshot set-ups; descs without an icon show none");
        return false;
    }
    IconSnapshotSetups kept;
    kept.CharacterHeadSetup = KeptSetup(setups->CharacterHeadSetup, keeper);
    kept.WholeObjectSetup = KeptSetup(setups->WholeObjectSetup, keeper);
    kept.BuildingSetup = KeptSetup(setups->BuildingSetup, keeper);
    kept.CompanionSetup = KeptSetup(setups->CompanionSetup, keeper);
    UiUtils::SetSnapshotSetups(kept);
    DescIconGenerator::Install(std::make_shared<DescIconSnapshots>(keeper));
    return true;
}

// Companions and plain copies share this map, so a desc id must stand for one model. An entry
// whose object has been destroyed, or could not be made, tests as empty: the model is then
// instantiated again and the entry overwritten.
const engine::GameObject* DescIconSnapshots::ModelObject(const SpawnableObjectDesc& desc) {
    if (const auto kept = models.find(desc.id); kept != models.end() && kept->second) return kept->second.Get();
    const engine::Template* model = desc.GetMainModel();
    if (model == nullptr) {
        engine::Debug::LogErrorFormat("DescIconSnapshots: desc {} has no model to photograph", desc.id);
        return nullptr;
    }
    engine::GameObject* object = KeepInactive(*model, keeper.Get());
    models[desc.id] = engine::Handle<engine::GameObject>(object);
    return object;
}

// The generator's interface has no tier, so the picture is of tier 0.
engine::SpriteRef DescIconSnapshots::CreateIconFromBuilding(const BuildingDesc& building, int variant, int width,
                                                            int height) {
    return CreateIconFromBuilding(width, height, building, 0, variant);
}

engine::SpriteRef DescIconSnapshots::CreateIconFromBuilding(int width, int height, const BuildingDesc& building,
                                                            int tier, int variantKey) {
    // Pixel sizes are cut to whole numbers and are part of the cache key, so two requests that
    // scale to the same size share an icon.
    const int scaledWidth = static_cast<int>(static_cast<float>(width) * building.customIconPixelScale.x);
    const int scaledHeight = static_cast<int>(static_cast<float>(height) * building.customIconPixelScale.y);
    const BuildingVariant* variant = building.GetVariant(tier, variantKey);
    if (variant == nullptr || variant->Model.empty()) {
        engine::Debug::LogError("Model is NULL for buildingDesc: " + building.name);
        const auto sprites = FrontEnd::IsInstantiated() ? FrontEnd::Instance()->VisualDB().MiscSprites() : nullptr;
        return sprites ? sprites->ExclamationMark : nullptr;
    }
    const engine::GameObject* model = TemplateObject(variant->Model);
    if (model == nullptr) return nullptr;
    if (engine::SpriteRef cached = UiUtils::gameObjectCache().Get(model, scaledWidth, scaledHeight)) return cached;
    // Fits buildings of different footprints into the same frame: a 2 by 4 footprint with an icon
    // scale of 1.2 is drawn at 1.2 / 4 = 0.3. The lower limit of 1 keeps a footprint of zero from
    // dividing by zero.
    const int longerSide = std::max(1, std::max(variant->size.x, variant->size.y));
    engine::SpriteRef icon = UiUtils::CreateIconPrivate(
        model, scaledWidth, scaledHeight, UiUtils::snapshotSetups().BuildingSetup.Get(),
        building.customBuildingIconScale / static_cast<float>(longerSide), building.customBuildingHeightOffset);
    // A failed picture is not stored, so the next request tries again.
    if (icon) UiUtils::gameObjectCache().Store(model, scaledWidth, scaledHeight, icon);
    return icon;
}

// The key is the address of the template's tree, not its content: equal templates at two addresses
// get two objects, and a template has to stay where it is for its entry to be found again.
const engine::GameObject* DescIconSnapshots::TemplateObject(const engine::Template& model) {
    const void* key = &model.tree();
    if (const auto kept = templateObjects.find(key); kept != templateObjects.end() && kept->second)
        return kept->second.Get();
    engine::GameObject* object = KeepInactive(model, keeper.Get());
    templateObjects[key] = engine::Handle<engine::GameObject>(object);
    return object;
}

engine::SpriteRef DescIconSnapshots::CreateIconFromCompanion(const CompanionDesc& companion, int width, int height) {
    const engine::GameObject* model = ModelObject(companion);
    return model ? UiUtils::CreateIconFromCompanion(model, width, height) : nullptr;
}

// Differs from the companion path in the UiUtils call: here the whole-object mode is named. A desc
// without a model gives null in both.
engine::SpriteRef DescIconSnapshots::CreateIconFromCopy(const SpawnableObjectDesc& desc, int width, int height) {
    const engine::GameObject* model = ModelObject(desc);
    return model ? UiUtils::CreateIconFromCopy(model, width, height, IconSnapshotMode::WholeObject) : nullptr;
}

engine::SpriteRef DescIconSnapshots::CreateIconFromCustomizationAsSprite(const CustomizationDesc& part, int width,
                                                                        int height) {
    return CustomizationIcon::CreateIconFromCustomizationAsSprite(part, width, height);
}

}  // namespace tolvan
