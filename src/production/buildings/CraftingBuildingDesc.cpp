/*
 * Maps the fields of crafting buildings and their ingredients to the names under which the type
 * registry knows them. Plain values are bound by member pointer alone, while sprites, templates
 * and sound lists go through a reader built for that member. A new field needs an entry here as
 * well as in the class, or the registry has no name for it.
 */
#include "production/buildings/CraftingBuildingDesc.h"

#include "buildings/records/TemplateField.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void CraftingBuildingDesc::RegisterType() {
    using engine::TypeRegistry;
    TypeRegistry::Register<CraftingIngredient>("Tolvan.CraftingIngredient")
        .Field("descId", &CraftingIngredient::descId)
        .Field("amountRequired", &CraftingIngredient::amountRequired);
    // Names and members may differ: "CustomBubble" fills CustomBubbleTemplate. Renaming a member
    // is harmless to the data, renaming a string is not.
    TypeRegistry::Register<CraftingBuildingDesc>("Tolvan.CraftingBuildingDesc")
        .Base<BuildingDesc>()
        .Field("resultingItem", &CraftingBuildingDesc::resultingItem)
        .Field("experience", &CraftingBuildingDesc::experience)
        .Field("ingredients", &CraftingBuildingDesc::ingredients)
        .Field("slotCooldownTime", &CraftingBuildingDesc::slotCooldownTime)
        .Field("numStartSlots", &CraftingBuildingDesc::numStartSlots)
        .Field("slotPrices", &CraftingBuildingDesc::slotPrices)
        .FieldWith("productionTypeIcon", engine::SpriteFieldReader(&CraftingBuildingDesc::productionTypeIcon))
        .FieldWith("readyToProduceIcon", engine::SpriteFieldReader(&CraftingBuildingDesc::readyToProduceIcon))
        .FieldWith("backgroundImage", engine::SpriteFieldReader(&CraftingBuildingDesc::backgroundImage))
        .FieldWith("backerNormalIcon", TemplateField(&CraftingBuildingDesc::backerNormalIcon))
        .FieldWith("backerLockedIcon", engine::SpriteFieldReader(&CraftingBuildingDesc::backerLockedIcon))
        .FieldWith("productionStartSounds", AudioEventListField(&CraftingBuildingDesc::productionStartSounds))
        .FieldWith("CustomBubble", TemplateField(&CraftingBuildingDesc::CustomBubbleTemplate));
}

}  // namespace tolvan
