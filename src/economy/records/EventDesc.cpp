/*
 * Answers questions about a timed event from its design record and tells the type registry how to
 * read that record. The lookups scan the record's vectors on each call and cache nothing, so they
 * follow the data as it stands. Two kinds of list matter: key and value pairs for what the event
 * adds to plots and buildings, and level rows with a free and a pass column. RegisterType binds
 * the field names of the design data to the members these lookups read.
 */
#include "economy/records/EventDesc.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

namespace {

// Collects the values of every pair with this key. The set drops duplicates and sorts by id: pairs
// (10, 5), (10, 3), (10, 5) and (11, 7) give {3, 5} for key 10. A key without pairs gives an empty
// set.
std::set<int32_t> ValuesFor(const std::vector<EventDescEntry>& entries, int32_t keyDescId) {
    std::set<int32_t> values;
    for (const EventDescEntry& entry : entries)
        if (entry.keyDescId == keyDescId) values.insert(entry.valueDescId);
    return values;
}

// Looks at the value side only, so the building or plot that receives an addition does not match.
bool HasValue(const std::vector<EventDescEntry>& entries, int32_t descId) {
    return std::any_of(entries.begin(), entries.end(),
                       [descId](const EventDescEntry& entry) { return entry.valueDescId == descId; });
}

// Compares the desc id alone; the amount of the reward plays no part.
bool Names(const std::vector<DescAmount>& rewards, int32_t descId) {
    return std::any_of(rewards.begin(), rewards.end(),
                       [descId](const DescAmount& reward) { return reward.descId == descId; });
}

}  // namespace

// The pointers refer to the elements of `levels` itself, which is why the loop takes references:
// the address of a copy would dangle once the loop moved on. Adding or removing rows can
// invalidate a list returned earlier.
std::vector<const IExperienceLevel*> EventDesc::Levels() const {
    std::vector<const IExperienceLevel*> steps;
    steps.reserve(levels.size());
    for (const EventExperienceLevel& level : levels) steps.push_back(&level);
    return steps;
}

// With 30 rows, levels 0 to 29 are valid and 30 is logged and gives an empty list.
// ExperienceDesc::GetLevelRewards counts from 1 instead, so a level number cannot be passed to
// both unchanged.
std::vector<DescAmount> EventDesc::GetLevelRewards(int32_t level, bool passRewards) const {
    if (level < 0 || static_cast<std::size_t>(level) >= levels.size()) {
        engine::Debug::LogError(fmt::format("Trying to fetch invalid level ({0}) for {1}", level, descName()));
        return {};
    }
    const EventExperienceLevel& row = levels[static_cast<std::size_t>(level)];
    // One call returns one column, never both merged. Everything a row offers a pass holder takes
    // two calls.
    return passRewards ? row.rewardsPass : row.rewardsFree;
}

std::set<int32_t> EventDesc::GetCropCyclesForPlot(int32_t plotDescId) const {
    return ValuesFor(additionalCrops, plotDescId);
}

std::set<int32_t> EventDesc::GetEventRecipesForBuilding(int32_t buildingDescId) const {
    return ValuesFor(additionalRecipes, buildingDescId);
}

// Goes through the added recipes and crops, then the event items, then the rewards, and stops at
// the first match. Event currencies, offers and end rewards are not consulted, so an id found only
// there gives false.
bool EventDesc::IsAssociatedWithEvent(int32_t descId) const {
    if (HasValue(additionalRecipes, descId) || HasValue(additionalCrops, descId)) return true;
    if (std::find(eventItems.begin(), eventItems.end(), descId) != eventItems.end()) return true;
    // Every row counts here, including any that lie beyond maxLevel.
    return std::any_of(levels.begin(), levels.end(), [descId](const EventExperienceLevel& row) {
        return Names(row.rewardsFree, descId) || Names(row.rewardsPass, descId);
    });
}

void EventDesc::RegisterType() {
    using engine::TypeRegistry;
    // The static's initializer runs once, so later calls register nothing again. The lambda
    // returns a value only to give the static something to hold.
    static const bool registered = [] {
        // The row types are registered ahead of EventDesc, whose fields hold vectors of them.
        TypeRegistry::Register<EventDescEntry>("Tolvan.EventDescEntry")
            .Field("keyDescId", &EventDescEntry::keyDescId)
            .Field("valueDescId", &EventDescEntry::valueDescId);
        TypeRegistry::Register<EventExperienceLevel>("Tolvan.EventExperienceLevel")
            .Field("relativeExperience", &EventExperienceLevel::relativeExperience)
            .Field("rewardsFree", &EventExperienceLevel::rewardsFree)
            .Field("rewardsPass", &EventExperienceLevel::rewardsPass);
        TypeRegistry::Register<EventLevelEndReward>("Tolvan.EventLevelEndReward")
            .Field("minLevel", &EventLevelEndReward::minLevel)
            .Field("reward", &EventLevelEndReward::reward);
        // ObjDesc is the only base named, as ExperienceCurve holds no data to read. The quoted
        // names are separate from the C++ members: renaming a member leaves the data format alone,
        // while changing a string changes which key is read.
        TypeRegistry::Register<EventDesc>("Tolvan.EventDesc")
            .Base<ObjDesc>()
            .Field("locaDescription", &EventDesc::locaDescription)
            .Field("locaDescriptionWithPass", &EventDesc::locaDescriptionWithPass)
            .Field("minRequiredLevel", &EventDesc::minRequiredLevel)
            .Field("eventExperienceDescId", &EventDesc::eventExperienceDescId)
            .Field("compensationCoinMultiplier", &EventDesc::compensationCoinMultiplier)
            .Field("eventItems", &EventDesc::eventItems)
            .Field("eventCurrencies", &EventDesc::eventCurrencies)
            .Field("orderboards", &EventDesc::orderboards)
            .Field("eventOffers", &EventDesc::eventOffers)
            .Field("sceneGroupResources", &EventDesc::sceneGroupResources)
            .Field("eventOfferEarlyEndMinutes", &EventDesc::eventOfferEarlyEndMinutes)
            .Field("additionalRecipes", &EventDesc::additionalRecipes)
            .Field("additionalCrops", &EventDesc::additionalCrops)
            .Field("eventAboutToEndNotification", &EventDesc::eventAboutToEndNotification)
            .Field("tutorialDataEventStartDescId", &EventDesc::tutorialDataEventStartDescId)
            .Field("orderboardBonusRewardPoolDescId", &EventDesc::orderboardBonusRewardPoolDescId)
            .Field("levels", &EventDesc::levels)
            .Field("eventEndRewards", &EventDesc::eventEndRewards)
            .FieldWith("eventPassBackground", engine::SpriteFieldReader(&EventDesc::eventPassBackground))
            .Field("eventPassBackgroundColor", &EventDesc::eventPassBackgroundColor)
            .Field("eventPassBackgroundGradient", &EventDesc::eventPassBackgroundGradient)
            .Field("maxLevel", &EventDesc::maxLevel)
            .Field("passGemPrice", &EventDesc::passGemPrice)
            .Field("orderboardRewardLimit", &EventDesc::orderboardRewardLimit)
            .Field("bonusTiersStartLevel", &EventDesc::bonusTiersStartLevel)
            .FieldWith("eventStartedPopupImage", engine::SpriteFieldReader(&EventDesc::eventStartedPopupImage))
            .FieldWith("eventStartedBackgroundImage", engine::SpriteFieldReader(&EventDesc::eventStartedBackgroundImage))
            .FieldWith("premiumDetailsLeftArtwork", engine::SpriteFieldReader(&EventDesc::premiumDetailsLeftArtwork))
            .Field("noRainOnFarmDuringEvent", &EventDesc::noRainOnFarmDuringEvent)
            .FieldWith("orderboardHeaders",
                       [](EventDesc& desc, const nlohmann::json& json, engine::ReadContext& context) {
                           // Clearing first makes a second read replace the list instead of
                           // extending it. A value that is not an array therefore leaves the list
                           // empty.
                           desc.orderboardHeaders.clear();
                           if (!json.is_array()) return;
                           // Each JSON entry adds exactly one element, whatever the reader
                           // returns, so positions match those in the data.
                           for (const nlohmann::json& entry : json)
                               desc.orderboardHeaders.push_back(engine::ReadSpriteReference(entry, context));
                       })
            .FieldWith("OrderboadEventBonusRewardIcon",
                       engine::SpriteFieldReader(&EventDesc::OrderboadEventBonusRewardIcon));
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
