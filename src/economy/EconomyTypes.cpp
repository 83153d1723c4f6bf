/*
 * Publishes the economy's data records and windows to the engine's type registry. Each record is
 * entered under a "Tolvan." name, with its base where one is given and its fields as pairs of a
 * string and a member pointer. The window classes come last and enter themselves through their own
 * RegisterType. A single call does all of it, and nothing is stored here.
 */
#include "economy/EconomyTypes.h"

#include "economy/CurrencyDesc.h"
#include "economy/DailyLoginDesc.h"
#include "economy/EnergyDesc.h"
#include "economy/ExperienceDesc.h"
#include "economy/LevelLimits.h"
#include "economy/Price.h"
#include "economy/PrivateOfferDesc.h"
#include "economy/ProductDesc.h"
#include "economy/ui/EnergyRefillPopupUi.h"
#include "economy/ui/PlayerLevelUpBarUi.h"
#include "economy/ui/PlayerLevelUpReworkedUi.h"
#include "economy/ui/ShopTabUi.h"
#include "economy/ui/ShopUi.h"
#include "engine/scene/TypeRegistry.h"
#include "world/design/ExchangeableDesc.h"
#include "world/design/IconDesc.h"
#include "world/design/LevelLockedDesc.h"

namespace tolvan {

void RegisterEconomyTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<Price>("Tolvan.Price").Field("entries", &Price::entries);
    // Only the base is named for this record, and no field of its own.
    TypeRegistry::Register<ProductDesc>("Tolvan.ProductDesc").Base<IconDesc>();
    // The strings are independent of the C++ names: renaming a member leaves its string as it was,
    // so whatever looks the field up by name still finds it.
    TypeRegistry::Register<ExperienceLevel>("Tolvan.ExperienceLevel")
        .Field("relativeExperience", &ExperienceLevel::relativeExperience)
        .Field("rewards", &ExperienceLevel::rewards);
    TypeRegistry::Register<ExperienceDesc>("Tolvan.ExperienceDesc")
        .Base<IconDesc>()
        .Field("maxLevel", &ExperienceDesc::maxLevel)
        .Field("levels", &ExperienceDesc::levels);
    TypeRegistry::Register<DailyLoginDesc>("Tolvan.DailyLoginDesc").Base<LevelLockedDesc>();
    TypeRegistry::Register<LevelLimit>("Tolvan.LevelLimit")
        .Field("level", &LevelLimit::level)
        .Field("limit", &LevelLimit::limit)
        .Field("secondLimit", &LevelLimit::secondLimit);
    TypeRegistry::Register<LevelLimits>("Tolvan.LevelLimits").Field("limits", &LevelLimits::limits);
    // Energy reads restoreInterval in the unit of the server clock, and takes 0 or less to mean
    // that nothing restores.
    TypeRegistry::Register<EnergyDesc>("Tolvan.EnergyDesc")
        .Base<ExchangeableDesc>()
        .Field("maxCapacityLimit", &EnergyDesc::maxCapacityLimit)
        .Field("restoreInterval", &EnergyDesc::restoreInterval)
        .Field("restoreAmount", &EnergyDesc::restoreAmount);
    TypeRegistry::Register<CurrencyDesc>("Tolvan.CurrencyDesc")
        .Base<ExchangeableDesc>()
        .Field("locaDescription", &CurrencyDesc::locaDescription);
    // Builds directly on ObjDesc, unlike the product record, which goes through IconDesc.
    TypeRegistry::Register<PrivateOfferDesc>("Tolvan.PrivateOfferDesc")
        .Base<ObjDesc>()
        .Field("productDescId", &PrivateOfferDesc::productDescId)
        .Field("timeLimit", &PrivateOfferDesc::timeLimit);
    PlayerLevelUpBarUi::RegisterType();
    ShopTabUi::RegisterType();
    PlayerLevelUpReworkedUi::RegisterType();
    ShopUi::RegisterType();
    EnergyRefillPopupUi::RegisterType();
}

}  // namespace tolvan
