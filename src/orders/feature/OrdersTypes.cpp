/*
 * Tells the type registry how the design records of the orders are read, by tying a type name to a
 * C++ type and field names to its members. The plain structs come first, then the ObjDesc records
 * that hold them in lists, then the visual and window classes, which register themselves.
 * RegisterOrders passes RegisterOrdersTypes to the feature registry.
 */
#include "orders/feature/OrdersTypes.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "orders/records/CargoDesc.h"
#include "orders/records/CargoEntryDesc.h"
#include "orders/records/CargoboardDesc.h"
#include "orders/records/ExpeditionDesc.h"
#include "orders/records/OrderboardDesc.h"
#include "orders/ui/CargoboardUi.h"
#include "orders/ui/ExpeditionUi.h"
#include "orders/ui/OrderboardUi.h"
#include "orders/ui/ShipmentsUi.h"
#include "orders/visuals/CargoboardCheckmark.h"
#include "orders/visuals/CargoboardVisualBehaviour.h"
#include "orders/visuals/GatesOpeningVisualBehaviour.h"
#include "orders/visuals/OrderboardVisualBehaviour.h"
#include "world/assets/TemplateAsset.h"

namespace tolvan {

void RegisterOrdersTypes() {
    using engine::TypeRegistry;
    // A plain struct without an ObjDesc base, as it lives inside CargoEntryDesc's list and not as
    // a record of its own. Its ids start at -1, while those of OrderboardSlotEntry start at 0, so
    // a test for an unset id has to fit the struct.
    TypeRegistry::Register<CargoEntry>("Tolvan.CargoEntry")
        .Field("rewards", &CargoEntry::rewards)
        .Field("minLevel", &CargoEntry::minLevel)
        .Field("maxLevel", &CargoEntry::maxLevel)
        .Field("descId", &CargoEntry::descId)
        .Field("amount", &CargoEntry::amount)
        .Field("completionRewardPoolDescId", &CargoEntry::completionRewardPoolDescId);
    // Nothing here sorts the steps. The lookups in LevelScalingValues walk them in the order they
    // were read, so the data has to list them by rising level.
    TypeRegistry::Register<LevelScalingValue>("Tolvan.LevelScalingValue")
        .Field("level", &LevelScalingValue::level)
        .Field("value", &LevelScalingValue::value);
    TypeRegistry::Register<LevelScalingValues>("Tolvan.LevelScalingValues").Field("values", &LevelScalingValues::values);
    TypeRegistry::Register<CargoCombinationEntry>("Tolvan.CargoCombinationEntry")
        .Field("requiredLevel", &CargoCombinationEntry::requiredLevel)
        .Field("entries", &CargoCombinationEntry::entries)
        .Field("weight", &CargoCombinationEntry::weight);
    // Both cooldowns are in seconds, unlike CargoDesc's returnTimer, which is in minutes.
    TypeRegistry::Register<OrderboardSlotEntry>("Tolvan.OrderboardSlotEntry")
        .Field("linearQuestpoolDescId", &OrderboardSlotEntry::linearQuestpoolDescId)
        .Field("sinkQuestpoolDescId", &OrderboardSlotEntry::sinkQuestpoolDescId)
        .Field("randomQuestpoolDescId", &OrderboardSlotEntry::randomQuestpoolDescId)
        .Field("requiredLevel", &OrderboardSlotEntry::requiredLevel)
        .Field("declineCooldown", &OrderboardSlotEntry::declineCooldown)
        .Field("solvedCooldown", &OrderboardSlotEntry::solvedCooldown);
    TypeRegistry::Register<OrderboardProgressRewardEntry>("Tolvan.OrderboardProgressRewardEntry")
        .Field("progressRequirement", &OrderboardProgressRewardEntry::progressRequirement)
        .Field("chestDescId", &OrderboardProgressRewardEntry::chestDescId);
    // Base adds the ObjDesc part, so only the board's own members are listed here.
    TypeRegistry::Register<OrderboardDesc>("Tolvan.OrderboardDesc")
        .Base<ObjDesc>()
        .Field("uiType", &OrderboardDesc::uiType)
        .Field("slotEntries", &OrderboardDesc::slotEntries)
        .Field("resetInterval", &OrderboardDesc::resetInterval)
        .Field("resetCooldown", &OrderboardDesc::resetCooldown)
        .Field("completeCooldown", &OrderboardDesc::completeCooldown)
        .Field("progressRewards", &OrderboardDesc::progressRewards)
        .Field("fulfillAllRewardNumSlots", &OrderboardDesc::fulfillAllRewardNumSlots)
        .Field("fulfillAllRewardDescId", &OrderboardDesc::fulfillAllRewardDescId)
        .Field("isEvent", &OrderboardDesc::isEvent)
        .Field("associatedUiBuildingDescId", &OrderboardDesc::associatedUiBuildingDescId)
        .Field("SpawnEffectOnDelivery", &OrderboardDesc::SpawnEffectOnDelivery)
        .FieldWith("DeliveryEffectPrefab",
                   [](OrderboardDesc& desc, const nlohmann::json& json, engine::ReadContext& context) {
                       // A template needs the read context as well as the JSON, so a reader
                       // function stands in for the plain member pointer and fills the member in
                       // place.
                       TemplateAsset::ReadField(desc.DeliveryEffectPrefab, json, context);
                   })
        .Field("DeliveryEffectSpawnLocation", &OrderboardDesc::DeliveryEffectSpawnLocation)
        .Field("progressUnlockLevel", &OrderboardDesc::progressUnlockLevel)
        .Field("sinkFactor", &OrderboardDesc::sinkFactor)
        .FieldWith("ClosedModel", [](OrderboardDesc& desc, const nlohmann::json& json, engine::ReadContext& context) {
            TemplateAsset::ReadField(desc.ClosedModel, json, context);
        });
    TypeRegistry::Register<CargoEntryDesc>("Tolvan.CargoEntryDesc")
        .Base<ObjDesc>()
        .Field("entries", &CargoEntryDesc::entries);
    // The boats are held as ids of CargoDesc records and not as the records themselves. Their
    // order in the list is the order of the positions on the pier.
    TypeRegistry::Register<CargoboardDesc>("Tolvan.CargoboardDesc")
        .Base<ObjDesc>()
        .Field("cargoDescIds", &CargoboardDesc::cargoDescIds)
        .Field("tutorialCargoDescId", &CargoboardDesc::tutorialCargoDescId)
        .Field("unlockLevel", &CargoboardDesc::unlockLevel);
    // returnTimer uses the LevelScalingValues registered above. Price and LevelLimits are economy
    // types, which this function does not register.
    TypeRegistry::Register<CargoDesc>("Tolvan.CargoDesc")
        .Base<ObjDesc>()
        .Field("unlockLevel", &CargoDesc::unlockLevel)
        .Field("unlockPrice", &CargoDesc::unlockPrice)
        .Field("returnTimer", &CargoDesc::returnTimer)
        .Field("autoUnlockForExistingPlayers", &CargoDesc::autoUnlockForExistingPlayers)
        .Field("cargoAmounts", &CargoDesc::cargoAmounts)
        .Field("cargoCombinations", &CargoDesc::cargoCombinations)
        .Field("firstSlotOverrideRewardPoolDescId", &CargoDesc::firstSlotOverrideRewardPoolDescId);
    TypeRegistry::Register<ExpeditionDesc>("Tolvan.ExpeditionDesc")
        .Base<ObjDesc>()
        .Field("sceneGroupDescId", &ExpeditionDesc::sceneGroupDescId);
    // From here on the field lists stay with the classes, so a new member of one of them is added
    // in its own RegisterType and not here.
    OrderboardVisualBehaviour::RegisterType();
    GatesOpeningVisualBehaviour::RegisterType();
    CargoboardCheckmark::RegisterType();
    CargoboardVisualBehaviour::RegisterType();
    // The same four windows have their holders bound in BindOrdersWindowHolders; a new order
    // window needs an entry in both places.
    OrderboardUi::RegisterType();
    ShipmentsUi::RegisterType();
    CargoboardUi::RegisterType();
    ExpeditionUi::RegisterType();
}

}  // namespace tolvan
