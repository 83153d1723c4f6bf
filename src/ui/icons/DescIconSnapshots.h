#pragma once

// Pictures for descs without an icon of their own, photographed from each desc's model with
// the visual database's snapshot set-ups. The models and the set-ups are kept as inactive
// objects for the run, so the icon caches (keyed by object) find them again.

#include <cstdint>
#include <unordered_map>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "world/visual/DescIconGenerator.h"

namespace tolvan {

class VisualDB;

class DescIconSnapshots : public DescIconGenerator {
public:
    // Hands the visual database's icon set-ups to the icon family and installs a generator;
    // false, with nothing installed, when the set-ups do not load (a warning). The kept
    // objects go under `keeper` (which must outlive the scenes), or become roots kept
    // across scene loads without one.
    static bool Install(VisualDB& visualDB, engine::Transform* keeper = nullptr);

    explicit DescIconSnapshots(engine::Transform* keeper) : keeper(keeper) {}

    engine::SpriteRef CreateIconFromBuilding(const BuildingDesc& building, int variant, int width, int height) override;
    // The building's model of that tier and variant, once per model and pixel size: scaled
    // by the desc's icon scale over the footprint's longer side, raised by its height offset,
    // at its pixel scale; the exclamation mark (not kept) when the variant has no model.
    engine::SpriteRef CreateIconFromBuilding(int width, int height, const BuildingDesc& building, int tier, int variant);
    engine::SpriteRef CreateIconFromCompanion(const CompanionDesc& companion, int width, int height) override;
    engine::SpriteRef CreateIconFromCopy(const SpawnableObjectDesc& desc, int width, int height) override;
    // Photographed from the own farmer's model in its colours; none without own farmer.
    engine::SpriteRef CreateIconFromCustomizationAsSprite(const CustomizationDesc& part, int width,
                                                          int height) override;

private:
    // The desc's model as a kept inactive object; null (logged) when it has none.
    const engine::GameObject* ModelObject(const SpawnableObjectDesc& desc);

    engine::Handle<engine::Transform> keeper;
    // A template as a kept inactive object, once per template.
    const engine::GameObject* TemplateObject(const engine::Template& model);

    std::unordered_map<std::int32_t, engine::Handle<engine::GameObject>> models;
    std::unordered_map<const void*, engine::Handle<engine::GameObject>> templateObjects;
};

}  // namespace tolvan
