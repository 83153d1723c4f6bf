#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "buildings/records/BuildingDesc.h"
#include "economy/records/Price.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "services/audio/AudioEvent.h"
#include "world/desc/DescAmount.h"

namespace tolvan {

// An item a crafting building accepts and how many of it one crafting takes.
class CraftingIngredient {
public:
    CraftingIngredient() = default;
    CraftingIngredient(int32_t descId_, int32_t amountRequired_) : descId(descId_), amountRequired(amountRequired_) {}

    int32_t descId = 0;
    int32_t amountRequired = 0;
};

// A building that makes one fixed item at once; each of its slots then cools down.
class CraftingBuildingDesc : public BuildingDesc {
public:
    static void RegisterType();

    DescAmount resultingItem;
    DescAmount experience;
    std::vector<CraftingIngredient> ingredients;
    int32_t slotCooldownTime = 0;  // ms
    int32_t numStartSlots = 0;
    std::vector<Price> slotPrices;
    engine::SpriteRef productionTypeIcon;
    engine::SpriteRef readyToProduceIcon;
    engine::SpriteRef backgroundImage;
    engine::Template backerNormalIcon;
    engine::SpriteRef backerLockedIcon;
    std::vector<AudioEventPtr> productionStartSounds;
    engine::Template CustomBubbleTemplate;

    std::string ViewType() const override { return "Tolvan.CraftingBuildingView"; }
    const engine::Template* CustomBubble() const override {
        return CustomBubbleTemplate.empty() ? nullptr : &CustomBubbleTemplate;
    }
};

}  // namespace tolvan
