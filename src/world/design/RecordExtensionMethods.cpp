#include "world/design/RecordExtensionMethods.h"

#include <limits>
#include <string>

#include "avatars/records/CustomizationDesc.h"
#include "buildings/records/BuildingDesc.h"
#include "core/util/SaturatingMath.h"
#include "engine/app/Log.h"
#include "npc/records/CompanionDesc.h"
#include "orders/records/CargoEntryDesc.h"
#include "social/records/EmoteDesc.h"
#include "world/records/ConsumableDesc.h"
#include "world/visual/DescIconGenerator.h"
#include "world/desc/IStaticData.h"
#include "world/records/RecipeDesc.h"
#include "world/records/SceneGroupDesc.h"

namespace tolvan {

namespace {

template <typename T>
std::shared_ptr<T> FindDesc(std::int32_t descId) {
    IStaticData* data = IStaticData::Reach("RecordExtensionMethods");
    return data != nullptr ? data->GetById<T>(descId) : nullptr;
}

std::int32_t SecondsToMilliseconds(std::int32_t seconds) {
    const std::int64_t ms = static_cast<std::int64_t>(seconds) * 1000;
    if (ms > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (ms < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(ms);
}

// A generated picture, or none while no generator is installed; the flag tells the caller
// it owns a sprite made for it.
template <typename Make>
engine::SpriteRef Generated(bool& isDynamicallyGenerated, Make make) {
    DescIconGenerator* generator = DescIconGenerator::Installed();
    if (generator == nullptr) return nullptr;
    engine::SpriteRef sprite = make(*generator);
    isDynamicallyGenerated = sprite != nullptr;
    return sprite;
}

// Storage consumables show the building they add; design data that chains consumables
// (or points one at itself) must not turn an icon lookup into an endless loop.
constexpr int kMaxConsumableHops = 4;

}  // namespace

engine::SpriteRef RecordExtensionMethods::GetIcon(const ObjDesc* desc, bool& isDynamicallyGenerated, int width,
                                                  int height) {
    isDynamicallyGenerated = false;
    std::shared_ptr<ObjDesc> held;
    for (int hops = 0; desc != nullptr; ++hops) {
        const auto* consumable = dynamic_cast<const ConsumableDesc*>(desc);
        if (consumable == nullptr || consumable->type != ConsumableType::ADD_BUILDING_TO_STORAGE) break;
        if (hops == kMaxConsumableHops) {
            engine::Debug::LogErrorFormat("GetIcon: consumable {} leads through more than {} consumables; no icon",
                                          desc->id, kMaxConsumableHops);
            return nullptr;
        }
        held = FindDesc<ObjDesc>(consumable->param);
        desc = held.get();
    }
    if (desc == nullptr) return nullptr;
    if (const auto* recipe = dynamic_cast<const RecipeDesc*>(desc)) return recipe->GetResultIcon();
    if (const auto* group = dynamic_cast<const SceneGroupDesc*>(desc)) return group->BigIcon;
    if (const auto* icon = dynamic_cast<const IconDesc*>(desc)) return icon->Icon;
    if (const auto* spawnable = dynamic_cast<const SpawnableObjectDesc*>(desc)) {
        if (spawnable->OverrideIcon) return spawnable->OverrideIcon;
        return Generated(isDynamicallyGenerated, [&](DescIconGenerator& generator) {
            if (const auto* building = dynamic_cast<const BuildingDesc*>(desc)) {
                return generator.CreateIconFromBuilding(*building, 1, width, height);
            }
            if (const auto* companion = dynamic_cast<const CompanionDesc*>(desc)) {
                return generator.CreateIconFromCompanion(*companion, width, height);
            }
            return generator.CreateIconFromCopy(*spawnable, width, height);
        });
    }
    if (const auto* part = dynamic_cast<const CustomizationDesc*>(desc)) {
        return Generated(isDynamicallyGenerated, [&](DescIconGenerator& generator) {
            return generator.CreateIconFromCustomizationAsSprite(*part, width, height);
        });
    }
    if (const auto* emote = dynamic_cast<const EmoteDesc*>(desc)) return emote->EmoteSprite;
    return nullptr;
}

std::int32_t RecordExtensionMethods::GetCooldownMs(const protocol::OrderboardModule& orderboard,
                                                   const OrderboardDesc& desc) {
    for (const protocol::OrderboardSlotEntryModule& order : orderboard.orders) {
        if (!order.finished) {
            return SecondsToMilliseconds(desc.resetCooldown);
        }
    }
    return SecondsToMilliseconds(desc.completeCooldown);
}

std::vector<DescAmount> RecordExtensionMethods::GetInstantRewards(const protocol::CargoEntryModule& cargoEntry) {
    const std::shared_ptr<CargoEntryDesc> desc = FindDesc<CargoEntryDesc>(cargoEntry.cargoEntryDescId);
    if (!desc) {
        engine::Debug::LogError("Invalid cargoEntryDescId '" + std::to_string(cargoEntry.cargoEntryDescId) +
                                "' in CargoEntryModule");
        return {};
    }
    if (cargoEntry.cargoEntryIndex < 0 ||
        static_cast<std::size_t>(cargoEntry.cargoEntryIndex) >= desc->entries.size()) {
        engine::Debug::LogError("Invalid cargoEntryIndex '" + std::to_string(cargoEntry.cargoEntryIndex) +
                                "' in CargoEntryModule");
        return {};
    }
    return desc->entries[static_cast<std::size_t>(cargoEntry.cargoEntryIndex)].rewards;
}

std::int64_t RecordExtensionMethods::EndTime(const protocol::PrivateOfferModule& offer) {
    const std::shared_ptr<::tolvan::PrivateOfferDesc> desc = PrivateOfferDesc(offer);
    if (!desc) {
        engine::Debug::LogError("Invalid descId '" + std::to_string(offer.descId) + "' in PrivateOfferModule");
        return offer.startTime;
    }
    // The start comes from the server and may lie at either end of the range: the end
    // stops there rather than wrapping.
    return SaturatingAdd(offer.startTime, static_cast<std::int64_t>(desc->timeLimit) * 60000);
}

std::shared_ptr<::tolvan::PrivateOfferDesc> RecordExtensionMethods::PrivateOfferDesc(
    const protocol::PrivateOfferModule& offer) {
    return FindDesc<::tolvan::PrivateOfferDesc>(offer.descId);
}

std::shared_ptr<::tolvan::ProductDesc> RecordExtensionMethods::ProductDesc(const protocol::PrivateOfferModule& offer) {
    const std::shared_ptr<::tolvan::PrivateOfferDesc> desc = PrivateOfferDesc(offer);
    return desc ? FindDesc<::tolvan::ProductDesc>(desc->productDescId) : nullptr;
}

}  // namespace tolvan
