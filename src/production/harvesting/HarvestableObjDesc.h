#pragma once

// The record of a world object the player harvests with a tool: which tool and level, the
// player level, how long one interaction lasts and how much energy it takes, what it can
// drop, and the look and sound of its harvest.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "services/audio/AudioEvent.h"
#include "world/desc/DescAmount.h"
#include "world/desc/DropTableEntry.h"
#include "world/desc/StaticObjDesc.h"
#include "world/desc/ToolRequirement.h"

namespace tolvan {

class HarvestableObjDesc : public StaticObjDesc {
public:
    // Registers "Tolvan.HarvestableObjDesc" (once).
    static void RegisterType();

    ::tolvan::ToolType toolType = ::tolvan::ToolType::NONE;
    int32_t toolLevel = 0;
    int32_t requiredPlayerLevel = 0;
    // Milliseconds one interaction lasts.
    int32_t harvestDuration = 0;
    std::vector<DescAmount> ingredients;
    // The object's full energy; one interaction consumes up to this much player energy.
    int32_t energyCost = 0;
    int32_t maxInteractionCount = 0;
    std::vector<DropTableEntry> dropEntries;
    bool lootForAll = false;
    bool ignoreRadiusesForTreasureQuest = false;
    int32_t sourceDescId = 0;
    // Not set in content is an error the spawn names; an empty list always takes `Model`.
    std::optional<std::vector<engine::Template>> ModelVariations;
    engine::SpriteRef OverrideDropIcon;
    float OverrideDropDivisor = 1.0f;
    engine::AnimationClipRef ToolUseAnim;
    engine::Template ToolImpactEffectOverride;
    bool DontShowProgressBar = false;
    AudioEventPtr HarvestFinishAudioEvent;
    std::vector<AudioEventPtr> HarvestInProgressAnimationAudioEvents;
    AudioEventPtr HarvestInProgressLoopAudioEvent;
    std::string locaSourceDescription;
    bool showInToolUpgrade = false;
    bool maybeHidden = false;
    std::string locaDescription;
    AudioEventPtr onClickAudioOverride;
    int32_t priority = 0;
    engine::Template LootDropFx;

    bool HasIngredients() const { return !ingredients.empty(); }
    bool SupportsPlural() const override { return true; }
    std::string LocaSourceDescription() const override { return locaSourceDescription; }
    std::string LocaDescription() const override { return locaDescription; }
    std::string ViewType() const override { return "Tolvan.HarvestableObjView"; }

    // The model for this object: the same variation on every client, drawn from the object
    // id and the scene's creation time; none means the record's own model.
    engine::GameObject* GetOverrideModel(const protocol::ObjectSpawnModule& state) const override;
    // Whether the tool-upgrade window lists the record, with its sort key there; records that
    // are no harvestables are listed with key 0.
    static bool ListedInToolUpgrade(const SpawnableObjectDesc& desc, int32_t& sortKey);
    // -1 for the record's own model, else the index into ModelVariations.
    static int32_t PickVariation(int32_t objId, int64_t sceneCreationTime, int32_t variationCount);
};

}  // namespace tolvan
