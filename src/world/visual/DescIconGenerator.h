#pragma once

// Where icons of descs without one of their own come from: pictures rendered from a
// building, a companion, a model or a customization part. The icon snapshots of the UI
// install the real one; until then no picture is made and such descs show no icon.

#include <memory>

#include "engine/ui/Sprite.h"

namespace tolvan {

class BuildingDesc;
class CompanionDesc;
class SpawnableObjectDesc;
class CustomizationDesc;

class DescIconGenerator {
public:
    virtual ~DescIconGenerator() = default;

    virtual engine::SpriteRef CreateIconFromBuilding(const BuildingDesc& building, int variant, int width,
                                                     int height) = 0;
    virtual engine::SpriteRef CreateIconFromCompanion(const CompanionDesc& companion, int width, int height) = 0;
    // A snapshot of the desc's model in whole-object mode, without a character appearance.
    virtual engine::SpriteRef CreateIconFromCopy(const SpawnableObjectDesc& desc, int width, int height) = 0;
    virtual engine::SpriteRef CreateIconFromCustomizationAsSprite(const CustomizationDesc& part, int width,
                                                                  int height) = 0;

    // The installed generator, or nullptr.
    static DescIconGenerator* Installed() { return installed.get(); }
    static void Install(std::shared_ptr<DescIconGenerator> generator) { installed = std::move(generator); }

private:
    static inline std::shared_ptr<DescIconGenerator> installed;
};

}  // namespace tolvan
