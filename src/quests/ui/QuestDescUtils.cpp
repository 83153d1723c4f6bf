#include "quests/ui/QuestDescUtils.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/loca/Loca.h"
#include "engine/app/Log.h"
#include "buildings/records/BuildingDesc.h"
#include "economy/records/ProductDesc.h"
#include "orders/records/OrderboardDesc.h"
#include "quests/records/QuestDesc.h"
#include "ui/kernel/BaseUi.h"
#include "world/desc/IconDesc.h"
#include "world/design/DesignDB.h"
#include "world/desc/SpawnableObjectDesc.h"
#include "world/records/RecipeDesc.h"
#include "world/visual/DescIconGenerator.h"
#include "world/visual/UiSpritesMisc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

const QuestConditionDesc* ConditionAt(const QuestDesc& questDesc, int conditionIndex) {
    if (conditionIndex < 0 || static_cast<std::size_t>(conditionIndex) >= questDesc.conditions.size()) return nullptr;
    return &questDesc.conditions[static_cast<std::size_t>(conditionIndex)];
}

engine::SpriteRef ExclamationMark() {
    VisualDB* visuals = BaseUi::GetVisualDb();
    const auto sprites = visuals != nullptr ? visuals->MiscSprites() : nullptr;
    return sprites != nullptr ? sprites->ExclamationMark : nullptr;
}

engine::SpriteRef BuildingIcon(int32_t buildingDescId) {
    DesignDB* design = BaseUi::GetDesignDb();
    const auto building = design != nullptr ? design->GetById<BuildingDesc>(buildingDescId) : nullptr;
    DescIconGenerator* icons = DescIconGenerator::Installed();
    return building != nullptr && icons != nullptr
               ? icons->CreateIconFromBuilding(*building, 1, QuestDescUtils::IconSize, QuestDescUtils::IconSize)
               : nullptr;
}

// The icon an objective kind always shows, whatever it names; none for the kinds whose
// icon follows their desc.
std::optional<engine::SpriteRef> FixedIcon(const QuestConditionDesc& condition) {
    VisualDB* visuals = BaseUi::GetVisualDb();
    const auto sprites = visuals != nullptr ? visuals->MiscSprites() : nullptr;
    if (sprites == nullptr) return std::nullopt;
    const std::map<std::string_view, engine::SpriteRef UiSpritesMisc::*> byType = {
        {"BuildingOwned", &UiSpritesMisc::ConstructionConditionIcon},
        {"SendGift", &UiSpritesMisc::QuestTypeGift},
        {"AddFriend", &UiSpritesMisc::QuestTypeAddFriend},
        {"FertilizeCrop", &UiSpritesMisc::QuestTypeFertilizeCrop},
        {"FillCargoCrate", &UiSpritesMisc::QuestTypeFillCrate},
        {"AskForCargoHelp", &UiSpritesMisc::QuestTypeAskForCargoHelp},
        {"FillFriendCargoCrate", &UiSpritesMisc::QuestTypeFillFriendCargoCrate},
        {"CompleteCargoBoat", &UiSpritesMisc::QuestTypeCompleteCargoBoat},
        {"UnlockFarmExpansion", &UiSpritesMisc::QuestTypeBuyFarmExpansion},
        {"MeetPlayer", &UiSpritesMisc::QuestTypeAddFriend},
        {"CollectProduction", &UiSpritesMisc::QuestTypeCollectProductions},
        {"SpendEnergy", &UiSpritesMisc::QuestTypeSpendEnergy},
        {"CompleteMapQuest", &UiSpritesMisc::QuestTypeCompleteMapQuest},
        {"UseFarmBuff", &UiSpritesMisc::QuestTypeUseFarmBuff},
        {"Dialogue", &UiSpritesMisc::ExclamationMark},
        {"EnterArea", &UiSpritesMisc::QuestTypeEnterArea},
        {"PlaceDecoration", &UiSpritesMisc::DecorationIcon},
    };
    if (const auto found = byType.find(condition.type); found != byType.end()) return (*sprites).*(found->second);
    if (condition.targetDescId > 0) return std::nullopt;
    if (condition.type == "PlantSeed") return BuildingIcon(QuestDescUtils::AnyPlantSeedBuildingDescId);
    if (condition.type == "ComboMinigame") return BuildingIcon(QuestDescUtils::AnyComboMinigameBuildingDescId);
    if (condition.type == "Interaction") return sprites->QuestTypeInteractAny;
    return std::nullopt;
}

// The icon of the desc an objective names, following recipes to their result and
// orderboards to their building.
engine::SpriteRef IconOfDesc(DesignDB& design, std::shared_ptr<ObjDesc> desc) {
    // Design data could chain records in a circle; a few steps are all real data takes.
    for (int step = 0; desc != nullptr && step < 4; ++step) {
        const auto* spawnable = dynamic_cast<const SpawnableObjectDesc*>(desc.get());
        if (spawnable != nullptr && spawnable->OverrideIcon != nullptr) return spawnable->OverrideIcon;
        if (const auto* recipe = dynamic_cast<const RecipeDesc*>(desc.get())) {
            desc = design.GetById<ObjDesc>(recipe->result.descId);
            continue;
        }
        if (const auto* icon = dynamic_cast<const IconDesc*>(desc.get())) return icon->Icon;
        if (const auto* product = dynamic_cast<const ProductDesc*>(desc.get())) return product->ProductShopImg;
        if (const auto* board = dynamic_cast<const OrderboardDesc*>(desc.get())) {
            if (board->associatedUiBuildingDescId <= 0) return ExclamationMark();
            desc = design.GetById<ObjDesc>(board->associatedUiBuildingDescId);
            continue;
        }
        if (dynamic_cast<const BuildingDesc*>(desc.get()) != nullptr) return BuildingIcon(desc->id);
        if (dynamic_cast<const QuestDesc*>(desc.get()) != nullptr) return ExclamationMark();
        const std::shared_ptr<ObjDesc> modelled = desc;
        return QuestDescUtils::GetCachedSpriteOrCreate(desc->id, [modelled]() -> engine::SpriteRef {
            const auto* model = dynamic_cast<const SpawnableObjectDesc*>(modelled.get());
            if (model == nullptr) {
                engine::Debug::LogError("Could not create icon for desc '" + modelled->descName() +
                                        "' as type is NOT SpawnableObjectDesc");
                return nullptr;
            }
            DescIconGenerator* icons = DescIconGenerator::Installed();
            return icons != nullptr ? icons->CreateIconFromCopy(*model, QuestDescUtils::IconSize, QuestDescUtils::IconSize)
                                    : nullptr;
        });
    }
    return desc == nullptr ? ExclamationMark() : nullptr;
}

}  // namespace

int32_t QuestDescUtils::GetConditionDescId(const QuestDesc& questDesc, int conditionIndex) {
    const QuestConditionDesc* condition = ConditionAt(questDesc, conditionIndex);
    return condition != nullptr && condition->targetDescId > 0 ? condition->targetDescId : -1;
}

int32_t QuestDescUtils::GetQuestAmount(const QuestDesc& questDesc, int conditionIndex) {
    const QuestConditionDesc* condition = ConditionAt(questDesc, conditionIndex);
    return condition != nullptr ? condition->targetCount : -1;
}

bool QuestDescUtils::IsConditionObjectiveHidden(const QuestDesc& questDesc, int conditionIndex) {
    const QuestConditionDesc* condition = ConditionAt(questDesc, conditionIndex);
    return condition != nullptr && condition->type == VoidCondition;
}

std::string QuestDescUtils::GetObjectiveLocaKey(const QuestDesc& questDesc, int conditionIndex,
                                                bool useLongTaskDescription, bool ignoreCustomLoca) {
    const QuestConditionDesc* condition = ConditionAt(questDesc, conditionIndex);
    if (condition == nullptr) return std::string();
    if (!ignoreCustomLoca && !condition->conditionLoca.empty()) return condition->conditionLoca;
    std::string key = ObjectiveLocaKeyPrefix;
    for (const char c : condition->type) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return useLongTaskDescription ? key : key + ".short";
}

std::string QuestDescUtils::GetQuestObjectiveLoca(const QuestDesc& questDesc, int conditionIndex,
                                                  bool useLongTaskDescription, bool ignoreCustomLoca,
                                                  bool useTutorialColor) {
    // The objective texts of this client carry no placeholders, so no colour is applied.
    (void)useTutorialColor;
    const std::string key = GetObjectiveLocaKey(questDesc, conditionIndex, useLongTaskDescription, ignoreCustomLoca);
    return key.empty() ? std::string() : Loca::GetExternal(key);
}

std::string QuestDescUtils::GetQuestProgress(const QuestDesc& questDesc, const protocol::QuestModule& quest,
                                             int conditionIndex) {
    const auto index = static_cast<std::size_t>(conditionIndex);
    const int32_t progress = index < quest.conditionProgress.size() ? quest.conditionProgress[index] : 0;
    return std::to_string(progress) + "/" + std::to_string(std::max(0, GetQuestAmount(questDesc, conditionIndex)));
}

std::map<int32_t, engine::SpriteRef>& QuestDescUtils::cachedSprites() {
    static std::map<int32_t, engine::SpriteRef> sprites;
    return sprites;
}

engine::SpriteRef QuestDescUtils::GetCachedSpriteOrCreate(int32_t descId,
                                                          const std::function<engine::SpriteRef()>& creator) {
    auto& cache = cachedSprites();
    if (const auto found = cache.find(descId); found != cache.end()) return found->second;
    // A failed render is kept as none, so it is not tried again.
    engine::SpriteRef sprite = creator ? creator() : nullptr;
    cache.emplace(descId, sprite);
    return sprite;
}

engine::SpriteRef QuestDescUtils::GetQuestIcon(const QuestDesc& questDesc, int conditionIndex) {
    if (IsConditionObjectiveHidden(questDesc, conditionIndex)) return nullptr;
    const QuestConditionDesc* condition = ConditionAt(questDesc, conditionIndex);
    if (condition != nullptr) {
        if (std::optional<engine::SpriteRef> fixed = FixedIcon(*condition)) return *fixed;
    }
    const int32_t descId = GetConditionDescId(questDesc, conditionIndex);
    DesignDB* design = BaseUi::GetDesignDb();
    auto desc = descId > 0 && design != nullptr ? design->GetById<ObjDesc>(descId) : nullptr;
    if (desc == nullptr) {
        engine::Debug::LogError("Could not display quest icon for quest with name '" + questDesc.descName() +
                                "'; returning dummy sprite");
        return ExclamationMark();
    }
    return IconOfDesc(*design, desc);
}

}  // namespace tolvan
