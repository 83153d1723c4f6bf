/*
 * Describes the economy's design records and UI classes to the engine's type registry, so that
 * JSON data can fill them by type and field name. Plain records are listed here field by field,
 * while the private offer record, the event record and the UI classes bring their own
 * RegisterType, called at the end. The strings are the contract with the data: a C++ member can be
 * renamed freely, but a changed string no longer matches data written with the old one. Single
 * sprites go through FieldWith and a sprite reader instead of Field.
 */
#include "economy/feature/EconomyTypes.h"

#include "economy/records/AchievementConfigDesc.h"
#include "economy/records/AchievementDesc.h"
#include "economy/records/ChestDesc.h"
#include "economy/records/CurrencyDesc.h"
#include "economy/records/DailyLoginDesc.h"
#include "economy/records/EnergyDesc.h"
#include "economy/records/EventDesc.h"
#include "economy/records/ExperienceDesc.h"
#include "economy/records/LevelLimits.h"
#include "economy/records/Price.h"
#include "economy/records/PrivateOfferDesc.h"
#include "economy/records/LimitedShopDesc.h"
#include "economy/records/ProductDesc.h"
#include "economy/records/RewardPoolDesc.h"
#include "economy/records/SlotShopDesc.h"
#include "economy/shops/LimitedShopUi.h"
#include "economy/shops/ShopProductDetailsUi.h"
#include "economy/shops/SlotShopUi.h"
#include "economy/ui/AchievementsHudButton.h"
#include "economy/ui/AchievementsUi.h"
#include "economy/ui/DailyLoginRewardPopupUi.h"
#include "economy/ui/DailyLoginUi.h"
#include "economy/ui/EnergyRefillPopupUi.h"
#include "economy/ui/PlayerLevelUpBarUi.h"
#include "economy/ui/PlayerLevelUpReworkedUi.h"
#include "economy/ui/RewardChestUi.h"
#include "economy/ui/ShopTabUi.h"
#include "economy/ui/ShopUi.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "world/desc/ExchangeableDesc.h"
#include "world/desc/IconDesc.h"
#include "world/desc/LevelLockedDesc.h"

namespace tolvan {

// Has no once-guard of its own, unlike PrivateOfferUi::RegisterType, so a second call would go
// through the record registrations again.
void RegisterEconomyTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<Price>("Tolvan.Price").Field("entries", &Price::entries);
    // The base adds the fields registered for IconDesc to those listed here. PrivateOfferUi
    // depends on three of these: content for its entries, externalProductId for the store lookup
    // and discount for the former price.
    TypeRegistry::Register<ProductDesc>("Tolvan.ProductDesc")
        .Base<IconDesc>()
        .Field("used", &ProductDesc::used)
        .Field("externalProductId", &ProductDesc::externalProductId)
        .Field("purchasePrice", &ProductDesc::purchasePrice)
        .Field("content", &ProductDesc::content)
        .Field("priority", &ProductDesc::priority)
        .Field("shopType", &ProductDesc::shopType)
        .FieldWith("ProductShopImg", engine::SpriteFieldReader(&ProductDesc::ProductShopImg))
        .Field("discount", &ProductDesc::discount);
    // Field names need to be unique only within a type: this one and LimitedShopTab both have a
    // "tab", and each is bound to its own member.
    TypeRegistry::Register<LimitedShopItem>("Tolvan.LimitedShopItem")
        .Field("tab", &LimitedShopItem::tab)
        .Field("uniqueId", &LimitedShopItem::uniqueId)
        .Field("reward", &LimitedShopItem::reward)
        .Field("price", &LimitedShopItem::price)
        .Field("limitDays", &LimitedShopItem::limitDays)
        .Field("limitPurchases", &LimitedShopItem::limitPurchases)
        .Field("requiredLevel", &LimitedShopItem::requiredLevel);
    TypeRegistry::Register<LimitedShopTab>("Tolvan.LimitedShopTab")
        .Field("tab", &LimitedShopTab::tab)
        .FieldWith("icon", engine::SpriteFieldReader(&LimitedShopTab::icon));
    // The base is ObjDesc and not IconDesc, so the shop's picture is a field of its own,
    // BackerImage.
    TypeRegistry::Register<LimitedShopDesc>("Tolvan.LimitedShopDesc")
        .Base<ObjDesc>()
        .Field("items", &LimitedShopDesc::items)
        .Field("tabs", &LimitedShopDesc::tabs)
        .FieldWith("BackerImage", engine::SpriteFieldReader(&LimitedShopDesc::BackerImage));
    TypeRegistry::Register<SlotShopDesc>("Tolvan.SlotShopDesc").Base<ObjDesc>().Field("slots", &SlotShopDesc::slots);
    TypeRegistry::Register<ExperienceLevel>("Tolvan.ExperienceLevel")
        .Field("relativeExperience", &ExperienceLevel::relativeExperience)
        .Field("rewards", &ExperienceLevel::rewards);
    // Nothing here ties maxLevel to the number of entries in levels, so whoever edits the data has
    // to keep the two in step.
    TypeRegistry::Register<ExperienceDesc>("Tolvan.ExperienceDesc")
        .Base<IconDesc>()
        .Field("locaDescription", &ExperienceDesc::locaDescription)
        .Field("maxLevel", &ExperienceDesc::maxLevel)
        .Field("levels", &ExperienceDesc::levels);
    // The three reward fields are bound to three separate members; filling one does not fill
    // another.
    TypeRegistry::Register<AchievementDesc>("Tolvan.AchievementDesc")
        .Base<IconDesc>()
        .Field("counterType", &AchievementDesc::counterType)
        .Field("counterParam", &AchievementDesc::counterParam)
        .Field("counterValue", &AchievementDesc::counterValue)
        .Field("prerequisite", &AchievementDesc::prerequisite)
        .Field("regularRewards", &AchievementDesc::regularRewards)
        .Field("specialRewards", &AchievementDesc::specialRewards)
        .Field("rewards", &AchievementDesc::rewards)
        .Field("locaDescription", &AchievementDesc::locaDescription);
    // allTabIcon is a single sprite and takes the stock reader, while tabIcons is a list of
    // sprites and needs the loop written out below.
    TypeRegistry::Register<AchievementConfigDesc>("Tolvan.AchievementConfigDesc")
        .Base<ObjDesc>()
        .Field("tabs", &AchievementConfigDesc::tabs)
        .FieldWith("allTabIcon", engine::SpriteFieldReader(&AchievementConfigDesc::allTabIcon))
        .FieldWith("tabIcons", [](AchievementConfigDesc& config, const nlohmann::json& json,
                                  engine::ReadContext& context) {
            // Clearing first makes a repeated read replace the icons instead of appending to them.
            // It also means that a value of the wrong kind reports an error and leaves the list
            // empty, not with its former icons.
            config.tabIcons.clear();
            if (!json.is_array()) return context.Error("expected an array");
            // Each entry adds exactly one element, so positions match the data: three entries
            // become indexes 0 to 2. An empty array is accepted and gives an empty list.
            for (const nlohmann::json& entry : json) config.tabIcons.push_back(engine::ReadSpriteReference(entry, context));
        });
    // The three chest parts are sprites and use the sprite reader; ChestAnim, Model3D and
    // SpecialAnimationName are read as ordinary fields. A further sprite part would need FieldWith
    // too.
    TypeRegistry::Register<ChestDesc>("Tolvan.ChestDesc")
        .Base<IconDesc>()
        .Field("rewardPools", &ChestDesc::rewardPools)
        .Field("ChestAnim", &ChestDesc::ChestAnim)
        .FieldWith("ChestTopClosed", engine::SpriteFieldReader(&ChestDesc::ChestTopClosed))
        .FieldWith("ChestTopOpened", engine::SpriteFieldReader(&ChestDesc::ChestTopOpened))
        .FieldWith("ChestBottom", engine::SpriteFieldReader(&ChestDesc::ChestBottom))
        .Field("Model3D", &ChestDesc::Model3D)
        .Field("SpecialAnimationName", &ChestDesc::SpecialAnimationName);
    // The drop fields come from DropTableEntry through the base; only what a reward pool adds to
    // them is listed.
    TypeRegistry::Register<RewardPoolEntry>("Tolvan.RewardPoolEntry")
        .Base<DropTableEntry>()
        .Field("minLevel", &RewardPoolEntry::minLevel)
        .Field("maxLevel", &RewardPoolEntry::maxLevel)
        .Field("displayType", &RewardPoolEntry::displayType);
    TypeRegistry::Register<RewardPoolDesc>("Tolvan.RewardPoolDesc").Base<ObjDesc>().Field("entries",
                                                                                         &RewardPoolDesc::entries);
    // An entry has its own repeating flag, and DailyLoginDesc below keeps unique and repeating
    // entries in separate lists. The registration does not check that flag and list agree.
    TypeRegistry::Register<DailyLoginEntry>("Tolvan.DailyLoginEntry")
        .Field("rewards", &DailyLoginEntry::rewards)
        .Field("repeating", &DailyLoginEntry::repeating);
    TypeRegistry::Register<DailyLoginDesc>("Tolvan.DailyLoginDesc")
        .Base<LevelLockedDesc>()
        .Field("uniqueEntries", &DailyLoginDesc::uniqueEntries)
        .Field("repeatingEntries", &DailyLoginDesc::repeatingEntries);
    TypeRegistry::Register<LevelLimit>("Tolvan.LevelLimit")
        .Field("level", &LevelLimit::level)
        .Field("limit", &LevelLimit::limit)
        .Field("secondLimit", &LevelLimit::secondLimit);
    TypeRegistry::Register<LevelLimits>("Tolvan.LevelLimits").Field("limits", &LevelLimits::limits);
    // Being an ExchangeableDesc also decides how a record looks in a private offer:
    // PrivateOfferItemUi shows 50 of it as "50", where another kind of record would show its name.
    TypeRegistry::Register<EnergyDesc>("Tolvan.EnergyDesc")
        .Base<ExchangeableDesc>()
        .Field("maxCapacityLimit", &EnergyDesc::maxCapacityLimit)
        .Field("restoreInterval", &EnergyDesc::restoreInterval)
        .Field("sourceDescId", &EnergyDesc::sourceDescId)
        .Field("restoreAmount", &EnergyDesc::restoreAmount);
    TypeRegistry::Register<CurrencyDesc>("Tolvan.CurrencyDesc")
        .Base<ExchangeableDesc>()
        .Field("locaDescription", &CurrencyDesc::locaDescription);
    // From here on the types describe themselves. A new field on one of them belongs in that
    // class's own RegisterType, while a new class of this kind needs a call here or from another
    // type's registration, as PrivateOfferUi does for its entries.
    PrivateOfferDesc::RegisterType();
    EventDesc::RegisterType();
    PlayerLevelUpBarUi::RegisterType();
    ShopTabUi::RegisterType();
    PlayerLevelUpReworkedUi::RegisterType();
    ShopUi::RegisterType();
    ShopProductDetailsUi::RegisterType();
    LimitedShopUi::RegisterType();
    SlotShopUi::RegisterType();
    EnergyRefillPopupUi::RegisterType();
    DailyLoginUi::RegisterType();
    DailyLoginRewardPopupUi::RegisterType();
    AchievementsUi::RegisterType();
    AchievementsHudButton::RegisterType();
    RewardChestUi::RegisterType();
}

}  // namespace tolvan
