#pragma once

// One step of what grows on a plot: a timed growing step, a harvestable step, or a step that
// grows again after a harvest (a tree's fruit). Steps chain by nextStepDescId; -1 ends the
// chain and leaves the plot empty.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "economy/records/Price.h"
#include "engine/animation/AnimationClip.h"
#include "engine/math/Math.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "world/desc/DropTableEntry.h"
#include "world/desc/LevelLockedDesc.h"
#include "world/desc/ToolRequirement.h"

namespace tolvan {

class CropCycleDesc : public LevelLockedDesc {
public:
    // A chain that goes on past this many followers is taken as a loop in the design data.
    static constexpr int MaxChainSteps = 100;

    // The records sit below the design database, so a step's follower is found through
    // this lookup, which the buildings feature installs.
    using StepLookup = std::function<std::shared_ptr<const CropCycleDesc>(int32_t descId)>;
    static StepLookup FindStep;

    int32_t nextStepDescId = -1;
    int32_t alternateStepDescId = -1;
    int32_t hitCountCondition = 0;
    ToolType neededTool = ToolType::NONE;
    Price price;
    // Seconds; a step with a positive duration is a timed step.
    int32_t growDuration = 0;
    bool isEvent = false;
    std::vector<DropTableEntry> dropEntries;
    std::vector<DropTableEntry> dropEntriesFertilized;
    // Shown one after another while the step grows.
    std::vector<engine::Template> StageModels;
    engine::SpriteRef PlotOverrideSprite;
    engine::Color SpriteTint{1.0f, 1.0f, 1.0f, 1.0f};
    engine::AnimationClipRef ToolUseAnim;
    int32_t resultItemDescId = 0;

    static void RegisterType();

    // The crop item, so a dragged seed reads as the crop it grows.
    int32_t GetDescId() const override { return resultItemDescId; }
    bool SupportsPlural() const override { return true; }
    bool ShowInLevelUnlockScreen() const override { return false; }

    bool IsTimed() const { return growDuration > 0; }
    bool IsHarvestable() const { return !dropEntries.empty(); }

    // The drop entries of this step and of every step after it; a chain that loops is cut
    // after this step and 100 followers (logged).
    std::vector<DropTableEntry> DropsTillAllCyclesEndFromHere() const;
    // Whether this step or one after it defines fertilized drops.
    bool IsAnyFertilizedLootDefinedInCycleChain() const;
};

}  // namespace tolvan
