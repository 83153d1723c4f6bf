/*
 * Turns a quest's conditions into what the interface shows: icons, objective texts, amounts and
 * progress. Numbers and names are read from the quest's resolver data under keys that end in the
 * condition's index, with -1 for a number that is absent. An icon is sought in a fixed order: none
 * for a hidden condition, then the fixed icon of its kind, then the icon of the desc it names,
 * with an exclamation mark as fallback. Icons rendered from a model are kept in a cache by desc id
 * that is shared by all callers.
 */
#include "quests/ui/QuestDescUtils.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "avatars/records/CustomizationDesc.h"
#include "buildings/records/BuildingDesc.h"
#include "core/loca/Loca.h"
#include "core/loca/ResolverData.h"
#include "engine/app/Log.h"
#include "npc/records/CompanionDesc.h"
#include "quests/Quest.h"
#include "economy/records/ProductDesc.h"
#include "orders/records/OrderboardDesc.h"
#include "quests/conditions/BuildingConditions.h"
#include "quests/conditions/FlowConditions.h"
#include "quests/conditions/ItemConditions.h"
#include "quests/conditions/OrderConditions.h"
#include "quests/conditions/SocialConditions.h"
#include "quests/records/CounterCondition.h"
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

const Condition* ConditionAt(const QuestDesc& questDesc, int conditionIndex) {
    return questDesc.ConditionAt(conditionIndex);
}

// Null when there is no visual database or it has no sprites, so even the fallback icon can be
// absent.
engine::SpriteRef ExclamationMark() {
    VisualDB* visuals = BaseUi::GetVisualDb();
    const auto sprites = visuals != nullptr ? visuals->MiscSprites() : nullptr;
    return sprites != nullptr ? sprites->ExclamationMark : nullptr;
}

// Null when the id is not a building or no icon generator is installed.
engine::SpriteRef BuildingIcon(int32_t buildingDescId) {
    DesignDB* design = BaseUi::GetDesignDb();
    const auto building = design != nullptr ? design->GetById<BuildingDesc>(buildingDescId) : nullptr;
    DescIconGenerator* icons = DescIconGenerator::Installed();
    return building != nullptr && icons != nullptr
               ? icons->CreateIconFromBuilding(*building, 1, QuestDescUtils::IconSize, QuestDescUtils::IconSize)
               : nullptr;
}

template <class C>
bool Is(const Condition& condition) {
    // Also matches classes derived from C, which matters for the order of the checks in FixedIcon.
    return dynamic_cast<const C*>(&condition) != nullptr;
}

// The icon an objective kind always shows, whatever it names; none for the kinds whose
// icon follows their desc.
std::optional<engine::SpriteRef> FixedIcon(const QuestDesc& questDesc, const Condition& condition) {
    VisualDB* visuals = BaseUi::GetVisualDb();
    const auto sprites = visuals != nullptr ? visuals->MiscSprites() : nullptr;
    // Without sprites nothing counts as fixed, and the caller goes on to the icon of the desc.
    if (sprites == nullptr) return std::nullopt;
    using Sprite = engine::SpriteRef UiSpritesMisc::*;
    // Pairs a class test with the sprite member to read. The first match wins, so a class derived
    // from another one in the table has to stand before it to get its own icon.
    const std::pair<bool (*)(const Condition&), Sprite> byClass[] = {
        {&Is<ConditionBuildingOwned>, &UiSpritesMisc::ConstructionConditionIcon},
        {&Is<ConditionSendGift>, &UiSpritesMisc::QuestTypeGift},
        {&Is<ConditionFriendAdd>, &UiSpritesMisc::QuestTypeAddFriend},
        {&Is<ConditionFertilizeCrop>, &UiSpritesMisc::QuestTypeFertilizeCrop},
        {&Is<ConditionFillCargoCrate>, &UiSpritesMisc::QuestTypeFillCrate},
        {&Is<ConditionAskForCargoHelp>, &UiSpritesMisc::QuestTypeAskForCargoHelp},
        {&Is<ConditionFillFriendCargoCrate>, &UiSpritesMisc::QuestTypeFillFriendCargoCrate},
        {&Is<ConditionCompleteCargoBoat>, &UiSpritesMisc::QuestTypeCompleteCargoBoat},
        {&Is<ConditionUnlockFarmExpansion>, &UiSpritesMisc::QuestTypeBuyFarmExpansion},
        {&Is<ConditionMeetPlayer>, &UiSpritesMisc::QuestTypeAddFriend},
        {&Is<ConditionCollectProduction>, &UiSpritesMisc::QuestTypeCollectProductions},
        {&Is<ConditionSpendEnergy>, &UiSpritesMisc::QuestTypeSpendEnergy},
        {&Is<ConditionCompleteMapQuest>, &UiSpritesMisc::QuestTypeCompleteMapQuest},
        {&Is<ConditionUseFarmBuff>, &UiSpritesMisc::QuestTypeUseFarmBuff},
    };
    for (const auto& [matches, sprite] : byClass)
        if (matches(condition)) return (*sprites).*sprite;
    // A target id of 0 or below means that any target will do. Planting any seed shows a
    // building's icon, while planting a particular one falls through to the icon of the desc it
    // names.
    const bool anyTarget = TargetDescIdOf(&condition) <= 0;
    if (anyTarget && Is<ConditionPlantSeed>(condition)) return BuildingIcon(QuestDescUtils::AnyPlantSeedBuildingDescId);
    if (anyTarget && Is<ConditionComboMinigame>(condition))
        return BuildingIcon(QuestDescUtils::AnyComboMinigameBuildingDescId);
    if (anyTarget && Is<ConditionInteraction>(condition)) return sprites->QuestTypeInteractAny;
    if (Is<ConditionDialogue>(condition)) return sprites->ExclamationMark;
    if (Is<ConditionEnterArea>(condition)) return sprites->QuestTypeEnterArea;
    // Travelling has a fixed icon only when the quest's location filter contains the house; other
    // journeys show the desc they name.
    if (Is<ConditionTravelTo>(condition) &&
        std::ranges::find(questDesc.locationFilterSceneGroups, QuestDescUtils::HouseSceneGroupDescId) !=
            questDesc.locationFilterSceneGroups.end())
        return sprites->DoorIcon;
    if (Is<ConditionPlaceDecoration>(condition)) return sprites->DecorationIcon;
    return std::nullopt;
}

// The icon of the desc an objective names, following recipes to their result and
// orderboards to their building.
engine::SpriteRef IconOfDesc(DesignDB& design, std::shared_ptr<ObjDesc> desc) {
    // Design data could chain records in a circle; a few steps are all real data takes.
    for (int step = 0; desc != nullptr && step < 4; ++step) {
        const auto* spawnable = dynamic_cast<const SpawnableObjectDesc*>(desc.get());
        // An override beats every rule below, including the step from a recipe to its result.
        if (spawnable != nullptr && spawnable->OverrideIcon != nullptr) return spawnable->OverrideIcon;
        if (const auto* recipe = dynamic_cast<const RecipeDesc*>(desc.get())) {
            // Goes round again with the result. For a recipe that makes a product, the first round
            // swaps in the product and the second returns its shop image. An unknown result ends
            // the loop with a null desc.
            desc = design.GetById<ObjDesc>(recipe->result.descId);
            continue;
        }
        if (const auto* icon = dynamic_cast<const IconDesc*>(desc.get())) return icon->Icon;
        if (const auto* product = dynamic_cast<const ProductDesc*>(desc.get())) return product->ProductShopImg;
        if (const auto* board = dynamic_cast<const OrderboardDesc*>(desc.get())) {
            // The cast gives null when the orderboard has no building, which ends in the
            // exclamation mark here.
            desc = std::dynamic_pointer_cast<BuildingDesc>(board->GetBuildingForOrderboard());
            if (desc == nullptr) return ExclamationMark();
            continue;
        }
        if (dynamic_cast<const BuildingDesc*>(desc.get()) != nullptr) return BuildingIcon(desc->id);
        if (dynamic_cast<const QuestDesc*>(desc.get()) != nullptr) return ExclamationMark();
        // The lambda gets its own shared pointer, since desc is the variable the loop reassigns.
        const std::shared_ptr<ObjDesc> modelled = desc;
        // Reached only by descs with no ready-made icon. The cache also keeps the error below from
        // being logged on each request for the same desc.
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
    // A null desc means that a link led nowhere and gives the exclamation mark. A desc still left
    // after four rounds means the links did not end, and gives no icon.
    return desc == nullptr ? ExclamationMark() : nullptr;
}

// Joins key and index: "conditioncount" with index 2 reads "conditioncount2". The index starts at
// 0, as in the quest's list of conditions.
int32_t PlaceholderInt(const QuestDesc& questDesc, const char* key, int conditionIndex) {
    return questDesc.GetResolverData().GetInt(key + std::to_string(conditionIndex), -1);
}

}  // namespace

// Callers test for an id above 0 before they treat it as a desc, since -1 stands for none.
int32_t QuestDescUtils::GetConditionDescId(const QuestDesc& questDesc, int conditionIndex) {
    return PlaceholderInt(questDesc, "conditiondescid", conditionIndex);
}

int32_t QuestDescUtils::GetQuestAmount(const QuestDesc& questDesc, int conditionIndex) {
    return PlaceholderInt(questDesc, "conditioncount", conditionIndex);
}

int32_t QuestDescUtils::GetTargetLevel(const QuestDesc& questDesc, int conditionIndex) {
    return PlaceholderInt(questDesc, "targetlevel", conditionIndex);
}

// The resolver data marks whether a name is a text key or finished text; only a key goes through
// Loca. A condition without a name gives "N/A".
std::string QuestDescUtils::GetQuestItemNameLoca(const QuestDesc& questDesc, int conditionIndex) {
    const ResolverData& data = questDesc.GetResolverData();
    const std::string key = "conditionname" + std::to_string(conditionIndex);
    const StringPair* name = data.GetPair(key);
    if (name == nullptr) return "N/A";
    return data.ShouldLocalize(key) ? Loca::GetExternal(name->Value()) : name->Value();
}

// An id of -1 is logged as a warning, but the lookup still runs with it.
std::shared_ptr<ObjDesc> QuestDescUtils::GetConditionItem(const QuestDesc& questDesc, int conditionIndex) {
    const int32_t descId = GetConditionDescId(questDesc, conditionIndex);
    if (descId == -1) engine::Debug::LogWarning("condition descId -1 " + questDesc.descName());
    DesignDB* design = BaseUi::GetDesignDb();
    return design != nullptr ? design->GetById(descId) : nullptr;
}

// Returns the character's locaName as stored, without passing it through Loca. It is empty when
// the quest has no desc, names no character or names an unknown one.
std::string QuestDescUtils::GetQuestgiverName(const Quest& quest) {
    if (quest.Desc == nullptr || quest.Desc->npcDescId == -1) return std::string();
    DesignDB* design = BaseUi::GetDesignDb();
    const auto npc = design != nullptr ? design->GetById(quest.Desc->npcDescId) : nullptr;
    return npc != nullptr ? npc->locaName : std::string();
}

// Hidden means of kind Void. An index without a condition is reported as not hidden, so callers
// still have to handle a null condition.
bool QuestDescUtils::IsConditionObjectiveHidden(const QuestDesc& questDesc, int conditionIndex) {
    const Condition* condition = ConditionAt(questDesc, conditionIndex);
    return condition != nullptr && condition->conditionType == ConditionTypes::Void;
}

// False for a quest without conditions as well as for one whose conditions are all hidden.
bool QuestDescUtils::HasObjective(const QuestDesc& questDesc) {
    for (int index = 0; index < static_cast<int>(questDesc.conditions.size()); ++index)
        if (!IsConditionObjectiveHidden(questDesc, index)) return true;
    return false;
}

// Returns the first reward, in the order of the quest's list, that is a companion, a building or a
// customization. If a building comes before a companion, the building is returned; rewards of
// other kinds are passed over.
std::shared_ptr<ObjDesc> QuestDescUtils::GetSpecialReward(const QuestDesc& questDesc) {
    DesignDB* design = BaseUi::GetDesignDb();
    if (design == nullptr) return nullptr;
    for (const DescAmount& reward : questDesc.rewards) {
        std::shared_ptr<ObjDesc> desc = design->GetById(reward.descId);
        if (dynamic_cast<const CompanionDesc*>(desc.get()) != nullptr ||
            dynamic_cast<const BuildingDesc*>(desc.get()) != nullptr ||
            dynamic_cast<const CustomizationDesc*>(desc.get()) != nullptr)
            return desc;
    }
    return nullptr;
}

// The condition's own key wins unless ignoreCustomLoca is set, and it is used as it stands:
// ".short" is added only to the general key of the condition's kind. An empty result means there
// is no such condition.
std::string QuestDescUtils::GetObjectiveLocaKey(const QuestDesc& questDesc, int conditionIndex,
                                                bool useLongTaskDescription, bool ignoreCustomLoca) {
    const Condition* condition = ConditionAt(questDesc, conditionIndex);
    if (condition == nullptr) return std::string();
    if (!ignoreCustomLoca && !condition->conditionLoca.empty()) return condition->conditionLoca;
    const std::string key = condition->ObjectiveLocaKey();
    return useLongTaskDescription ? key : key + ".short";
}

std::string QuestDescUtils::GetQuestObjectiveLoca(const QuestDesc& questDesc, int conditionIndex,
                                                  bool useLongTaskDescription, bool ignoreCustomLoca,
                                                  bool useTutorialColor) {
    const std::string key = GetObjectiveLocaKey(questDesc, conditionIndex, useLongTaskDescription, ignoreCustomLoca);
    if (key.empty()) return std::string();
    VisualDB* visuals = BaseUi::GetVisualDb();
    std::optional<engine::Color> colour;
    // Without a visual database the colour stays unset, and the text is resolved with no highlight
    // colour given.
    if (visuals != nullptr) {
        const UiColorDefinitions& colours = visuals->UiColorDefinitions;
        colour = useTutorialColor ? colours.Tutorial.TextBodyHighlighted : colours.QuestTracker.TextBodyHighlighted;
    }
    // The objective's own values under the unindexed names its texts use; they last until
    // the quest's placeholder data is asked for again.
    auto own = std::make_shared<ResolverData>(std::vector<StringPair>{
        StringPair("conditionname", GetQuestItemNameLoca(questDesc, conditionIndex), false),
        StringPair("conditioncount", std::to_string(GetQuestAmount(questDesc, conditionIndex)), false),
        StringPair("targetlevel", std::to_string(GetTargetLevel(questDesc, conditionIndex)), false),
    });
    // Must come after the values above are built: their getters ask for the quest's placeholder
    // data too, which would drop what was attached. For the same reason the text is read through
    // this reference and not through a new call.
    ResolverData& data = questDesc.GetResolverData();
    data.Attach(own);
    return data.GetString("", key, colour);
}

// Progress 3 of 10 gives "3/10". A missing counter counts as 0, and a missing amount of -1 is
// raised to 0, so that no negative number is shown.
std::string QuestDescUtils::GetQuestProgress(const QuestDesc& questDesc, const protocol::QuestModule& quest,
                                             int conditionIndex) {
    const auto index = static_cast<std::size_t>(conditionIndex);
    const int32_t progress = index < quest.conditionProgress.size() ? quest.conditionProgress[index] : 0;
    return std::to_string(progress) + "/" + std::to_string(std::max(0, GetQuestAmount(questDesc, conditionIndex)));
}

// The map is created at the first call and lives until the program ends; the reference lets
// callers add to it.
std::map<int32_t, engine::SpriteRef>& QuestDescUtils::cachedSprites() {
    static std::map<int32_t, engine::SpriteRef> sprites;
    return sprites;
}

// The creator runs only when the id has no entry yet. The key is the desc id alone, so a creator
// has to give the same picture for an id wherever it is called from.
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
    const Condition* condition = ConditionAt(questDesc, conditionIndex);
    if (condition != nullptr) {
        // Tests whether there is a fixed icon, not whether its sprite is set.
        if (std::optional<engine::SpriteRef> fixed = FixedIcon(questDesc, *condition)) return *fixed;
    }
    const int32_t descId = GetConditionDescId(questDesc, conditionIndex);
    DesignDB* design = BaseUi::GetDesignDb();
    auto desc = descId > 0 && design != nullptr ? design->GetById<ObjDesc>(descId) : nullptr;
    // Covers an id of 0 or -1, an unknown id and a missing design database alike.
    if (desc == nullptr) {
        engine::Debug::LogError("Could not display quest icon for quest with name '" + questDesc.descName() +
                                "'; returning dummy sprite");
        return ExclamationMark();
    }
    // A desc was found, so design cannot be null here.
    return IconOfDesc(*design, desc);
}

}  // namespace tolvan
