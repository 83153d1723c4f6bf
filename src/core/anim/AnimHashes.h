/*
 * Turns animator names into 32-bit integer constants at compile time and can turn such an integer
 * back into its name. AnimatorNameHash does the hashing, each constant of AnimHashes is one call
 * of it on a literal, and Entries lists the constants again beside their field names and literals
 * so that NameOf can search them. Nothing here holds mutable state, so no call has to come before
 * another. A literal stands both in the constant and in its row, and the compiler doesn't compare
 * the two, so a rename has to change both.
 */
#pragma once

// The one table of animator parameter and state names. Code never names an animator
// parameter by a literal: it takes the hash from here, so the art's controllers must hold a
// parameter (for StateRun and StateRunExhausted, a state) with exactly these names. The
// hashes are those of engine::Animator::StringToHash, computed when the program is compiled,
// so the table is complete before anything can use it.

#include <array>
#include <cstdint>
#include <string_view>

namespace tolvan {

// FNV-1a over the name's bytes, case-sensitive: the animator's own hash of a name.
constexpr int32_t AnimatorNameHash(std::string_view name) {
    // This start value and the multiplier below are the standard 32-bit FNV offset basis and
    // prime. With other values the constants would no longer match what the engine computes for
    // the same names.
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        // Plain char may be signed, and a byte of 0x80 or above would then widen with its upper 24
        // bits set: 0xC3 would become 0xFFFFFFC3. Going through unsigned char confines the xor to
        // the low eight bits on every platform.
        hash ^= static_cast<unsigned char>(c);
        // Xor before multiply makes this FNV-1a; the other order is FNV-1 and gives other hashes.
        // The product wraps modulo 2^32, which is defined for unsigned types, while signed
        // overflow isn't allowed in a constant expression. For the name "a", 0x811C9DC5 xor 0x61
        // is 0x811C9DA4, and the product keeps 0xE40C292C.
        hash *= 16777619u;
    }
    // Reads the same 32 bits as a signed number, so hashes can be negative: 0xE40C292C for "a"
    // becomes -468965076. A negative value therefore can't serve as a mark for "no hash".
    return static_cast<int32_t>(hash);
}

// Everything here is static, so no instance is needed. The hash function stands outside the class
// because a member function couldn't be called in these initialisers: its body counts as defined
// only once the class is complete. Field names follow no fixed rule for deriving the literal, so
// take the string from the right-hand side when matching a controller.
class AnimHashes {
public:
    static constexpr int32_t Stay = AnimatorNameHash("stay");
    static constexpr int32_t Start = AnimatorNameHash("TriggerStart");
    static constexpr int32_t End = AnimatorNameHash("TriggerEnd");
    // Hashes "TriggerAppear", while the bare "Appear" belongs to AppearTrigger further down.
    // Disappear and DisappearTrigger are crossed in the same way. Mixing them up compiles but
    // addresses another parameter.
    static constexpr int32_t Appear = AnimatorNameHash("TriggerAppear");
    static constexpr int32_t Disappear = AnimatorNameHash("TriggerDisappear");
    static constexpr int32_t Invisible = AnimatorNameHash("Invisible");
    static constexpr int32_t Completed = AnimatorNameHash("TriggerCompleted");
    static constexpr int32_t NeedsMoving = AnimatorNameHash("needs_moving");
    static constexpr int32_t EmoteActor = AnimatorNameHash("TriggerEmote");
    static constexpr int32_t Surprised = AnimatorNameHash("TriggerSurprised");
    static constexpr int32_t Sleep = AnimatorNameHash("TriggerSleep");
    static constexpr int32_t SleepNoTool = AnimatorNameHash("TriggerSleepNoTool");
    static constexpr int32_t SleepWithTool = AnimatorNameHash("TriggerSleepWithTool");
    static constexpr int32_t SitNoTool = AnimatorNameHash("TriggerSitNoTool");
    static constexpr int32_t SitWithTool = AnimatorNameHash("TriggerSitWithTool");
    static constexpr int32_t OpenWorldMapNoTool = AnimatorNameHash("TriggerOpenWorldMapNoTool");
    static constexpr int32_t OpenWorldMapWithTool = AnimatorNameHash("TriggerOpenWorldMapWithTool");
    static constexpr int32_t OpenFriendUiNoTool = AnimatorNameHash("TriggerOpenFriendUiNoTool");
    static constexpr int32_t OpenFriendUiWithTool = AnimatorNameHash("TriggerOpenFriendUiWithTool");
    static constexpr int32_t OpenBuildingUi = AnimatorNameHash("TriggerOpenBuildingUi");
    static constexpr int32_t Walk = AnimatorNameHash("TriggerWalk");
    // Run is the parameter "TriggerRun" and StateRun is the state "Run". Both are plain int32_t,
    // so the compiler accepts one where the other is meant.
    static constexpr int32_t Run = AnimatorNameHash("TriggerRun");
    static constexpr int32_t Idle = AnimatorNameHash("TriggerIdle");
    // The returns to idle are split by the activity being left as well as by tool, so these eight
    // names pair with the Sit, Sleep, OpenFriendUi and OpenWorldMap names above. OpenBuildingUi
    // has no such counterpart.
    static constexpr int32_t IdleFromSittingWithTool = AnimatorNameHash("TriggerIdleFromSittingWithTool");
    static constexpr int32_t IdleFromSittingNoTool = AnimatorNameHash("TriggerIdleFromSittingNoTool");
    static constexpr int32_t IdleFromSleepingWithTool = AnimatorNameHash("TriggerIdleFromSleepingWithTool");
    static constexpr int32_t IdleFromSleepingNoTool = AnimatorNameHash("TriggerIdleFromSleepingNoTool");
    static constexpr int32_t IdleFromFriendUiNoTool = AnimatorNameHash("TriggerIdleFromFriendUiNoTool");
    static constexpr int32_t IdleFromFriendUiWithTool = AnimatorNameHash("TriggerIdleFromFriendUiWithTool");
    static constexpr int32_t IdleFromWorldMapNoTool = AnimatorNameHash("TriggerIdleFromWorldMapNoTool");
    static constexpr int32_t IdleFromWorldMapWithTool = AnimatorNameHash("TriggerIdleFromWorldMapWithTool");
    static constexpr int32_t RunExhausted = AnimatorNameHash("TriggerRunExhausted");
    static constexpr int32_t IdleExhausted = AnimatorNameHash("TriggerIdleExhausted");
    static constexpr int32_t Harvest = AnimatorNameHash("TriggerHarvest");
    // The plain "TriggerGreet" is the left-hand greeting; only the right-hand literal names its
    // hand.
    static constexpr int32_t TriggerGreetLeftHand = AnimatorNameHash("TriggerGreet");
    static constexpr int32_t TriggerGreetRightHand = AnimatorNameHash("TriggerGreetWithRightHand");
    static constexpr int32_t StateRun = AnimatorNameHash("Run");
    // This literal equals the name of the field RunExhausted, which itself hashes
    // "TriggerRunExhausted".
    static constexpr int32_t StateRunExhausted = AnimatorNameHash("RunExhausted");
    static constexpr int32_t IsExhausted = AnimatorNameHash("IsExhausted");
    static constexpr int32_t TriggerCheerHash = AnimatorNameHash("TriggerCheerNoTool");
    static constexpr int32_t TriggerDanceNoToolHash = AnimatorNameHash("TriggerDanceNoTool");
    // For the dance, the literal without a suffix is the with-tool variant. Adding WithTool by
    // analogy with "TriggerSitWithTool" would hash a different name.
    static constexpr int32_t TriggerDanceWithToolHash = AnimatorNameHash("TriggerDance");
    static constexpr int32_t PickUp = AnimatorNameHash("TriggerPickUp");
    static constexpr int32_t DropItem = AnimatorNameHash("TriggerDropItem");
    static constexpr int32_t Casting = AnimatorNameHash("TriggerCasting");
    static constexpr int32_t FishCaught = AnimatorNameHash("TriggerFishCaught");
    static constexpr int32_t FishMissed = AnimatorNameHash("TriggerFishMissed");
    static constexpr int32_t PullFish = AnimatorNameHash("TriggerPullFish");
    static constexpr int32_t FishBites = AnimatorNameHash("TriggerFishBites");
    static constexpr int32_t FishingEnded = AnimatorNameHash("TriggerFishingEnded");
    static constexpr int32_t DecoObjectInteractionStart = AnimatorNameHash("TriggerDecoObjectInteractionStart");
    static constexpr int32_t DecoObjectInteractionLoop = AnimatorNameHash("TriggerDecoObjectInteractionLoop");
    static constexpr int32_t DecoObjectInteractionFinish = AnimatorNameHash("TriggerDecoObjectInteractionFinish");
    static constexpr int32_t Hit = AnimatorNameHash("TriggerHit");
    static constexpr int32_t HitPerfect = AnimatorNameHash("TriggerHitPerfect");
    static constexpr int32_t CoopNeededColoring = AnimatorNameHash("TriggerCoopNeededColoring");
    static constexpr int32_t DefaultColoring = AnimatorNameHash("TriggerDefaultColoring");
    // The literal has a Bool prefix here, while ConditionsMet further down hashes its bare name,
    // so neither can stand in for the other.
    static constexpr int32_t QuestConditionsMet = AnimatorNameHash("BoolQuestConditionsMet");
    static constexpr int32_t CoopNeeded = AnimatorNameHash("CoopNeeded");
    static constexpr int32_t Click = AnimatorNameHash("TriggerClick");
    // Hashes "TriggerTouch"; the literal "TriggerTap" belongs to TriggerTapHash below.
    static constexpr int32_t Tap = AnimatorNameHash("TriggerTouch");
    static constexpr int32_t Upgrade = AnimatorNameHash("TriggerLevelUp");
    static constexpr int32_t Floating = AnimatorNameHash("BoolFloating");
    static constexpr int32_t TriggerTapHash = AnimatorNameHash("TriggerTap");
    // Show and ShowHash are two different parameters, "BoolShow" and "TriggerShow". The Hash
    // suffix doesn't set them apart in kind, as both fields hold hashes.
    static constexpr int32_t Show = AnimatorNameHash("BoolShow");
    static constexpr int32_t ConstructionFinished = AnimatorNameHash("ConstructionFinished");
    static constexpr int32_t TriggerPulsate = AnimatorNameHash("TriggerPulsate");
    static constexpr int32_t Equip = AnimatorNameHash("Equip");
    static constexpr int32_t EquipHat = AnimatorNameHash("EquipHat");
    static constexpr int32_t PlayerIsCloseName = AnimatorNameHash("PlayerIsClose");
    static constexpr int32_t Normal = AnimatorNameHash("Normal");
    static constexpr int32_t Pressed = AnimatorNameHash("Pressed");
    static constexpr int32_t AppearSelected = AnimatorNameHash("AppearSelected");
    // Not the hash of the field Normal, whose literal is "Normal".
    static constexpr int32_t NormalHash = AnimatorNameHash("QuestLogSubTabNormal");
    static constexpr int32_t AppearTrigger = AnimatorNameHash("Appear");
    static constexpr int32_t DisappearTrigger = AnimatorNameHash("Disappear");
    static constexpr int32_t Update = AnimatorNameHash("Update");
    static constexpr int32_t ConditionsMet = AnimatorNameHash("ConditionsMet");
    static constexpr int32_t Duplicate = AnimatorNameHash("TriggerDuplicate");
    static constexpr int32_t TakeDamage = AnimatorNameHash("TakeDamage");
    // In a controller, look for "StaminaRefill", not for the field's name.
    static constexpr int32_t Restore = AnimatorNameHash("StaminaRefill");
    static constexpr int32_t Blur = AnimatorNameHash("BoolBlur");
    static constexpr int32_t Open = AnimatorNameHash("TriggerOpen");
    static constexpr int32_t Close = AnimatorNameHash("TriggerClose");
    static constexpr int32_t TransitionToFriend = AnimatorNameHash("TriggerTransitionToFriendHarvesting");
    static constexpr int32_t TransitionToSolo = AnimatorNameHash("TriggerTransitionToSoloHarvesting");
    static constexpr int32_t JumpToFriend = AnimatorNameHash("TriggerJumpToFriendHarvesting");
    static constexpr int32_t ButtonAppearHash = AnimatorNameHash("ButtonAppear");
    static constexpr int32_t ButtonDisappearHash = AnimatorNameHash("ButtonDisappear");
    // From here to Regrow the word Trigger ends the literal instead of starting it, so
    // "TriggerToolHit" would be another name.
    static constexpr int32_t ToolHit = AnimatorNameHash("ToolHitTrigger");
    static constexpr int32_t HarvestStart = AnimatorNameHash("HarvestingStartTrigger");
    static constexpr int32_t HarvestDone = AnimatorNameHash("HarvestingDoneTrigger");
    static constexpr int32_t DepleteImmediately = AnimatorNameHash("DepleteImmediatelyTrigger");
    static constexpr int32_t Regrow = AnimatorNameHash("RegrowTrigger");
    static constexpr int32_t ShowHash = AnimatorNameHash("TriggerShow");
    static constexpr int32_t TransitionIn = AnimatorNameHash("TransitionIn");
    static constexpr int32_t QuestOverviewItemSmall = AnimatorNameHash("TriggerSmall");
    static constexpr int32_t QuestOverviewItemBig = AnimatorNameHash("TriggerBig");
    static constexpr int32_t CraftingSlotPurchased = AnimatorNameHash("TriggerCraftingSlotPurchased");
    static constexpr int32_t HoveringHash = AnimatorNameHash("Hovering");
    // The small i is part of the name. "IsCooldown" would differ only in its first byte, and as
    // each later step of the hash keeps different values different, its hash is certain to be
    // another one. IsOnCooldown below is a separate name again.
    static constexpr int32_t IsCooldown = AnimatorNameHash("isCooldown");
    static constexpr int32_t IsWaitingToInteract = AnimatorNameHash("IsWaitingToInteract");
    static constexpr int32_t GatesOpening = AnimatorNameHash("GatesOpening");
    static constexpr int32_t OrderboardArrivalEmpty = AnimatorNameHash("OrderboardArrivalEmpty");
    static constexpr int32_t CargoboardBoatExit = AnimatorNameHash("TriggerBoatLeave");
    static constexpr int32_t IsCargoBoatAvailable = AnimatorNameHash("IsCargoBoatAvailable");
    static constexpr int32_t OrderCompleted = AnimatorNameHash("TriggerOrderCompleted");
    static constexpr int32_t GeneralPurposeAnim = AnimatorNameHash("TriggerGeneralPurposeAnim");
    // Here the field has the Trigger prefix and the literal doesn't, the reverse of Walk and
    // "TriggerWalk".
    static constexpr int32_t TriggerAZDailyQuestCounter = AnimatorNameHash("AZDailyQuestCounter");
    static constexpr int32_t TriggerNextPage = AnimatorNameHash("TriggerNextPage");
    static constexpr int32_t TriggerPreviousPage = AnimatorNameHash("TriggerPreviousPage");
    static constexpr int32_t IsOnCooldown = AnimatorNameHash("IsOnCooldown");
    // The last constant, and so the last row of Entries. A new constant needs its own row and a
    // larger array size: the 113 rows fill the array, so one more row without raising the size
    // doesn't compile. A constant without a row does compile, but NameOf can't find it.
    static constexpr int32_t Highlight = AnimatorNameHash("Highlight");

    // One row of the lookup table. It has to stay an aggregate whose members keep this order,
    // because the rows are written as plain brace lists. The first two members have the same type,
    // so swapping them in a row still compiles and makes NameOf return the field's name.
    struct Entry {
        std::string_view field;
        std::string_view name;
        int32_t hash;
    };
    // Every field with the name it hashes, in declaration order.
    static constexpr std::array<Entry, 113> Entries{{
        {"Stay", "stay", Stay},
        {"Start", "TriggerStart", Start},
        {"End", "TriggerEnd", End},
        {"Appear", "TriggerAppear", Appear},
        {"Disappear", "TriggerDisappear", Disappear},
        {"Invisible", "Invisible", Invisible},
        {"Completed", "TriggerCompleted", Completed},
        {"NeedsMoving", "needs_moving", NeedsMoving},
        {"EmoteActor", "TriggerEmote", EmoteActor},
        {"Surprised", "TriggerSurprised", Surprised},
        {"Sleep", "TriggerSleep", Sleep},
        {"SleepNoTool", "TriggerSleepNoTool", SleepNoTool},
        {"SleepWithTool", "TriggerSleepWithTool", SleepWithTool},
        {"SitNoTool", "TriggerSitNoTool", SitNoTool},
        {"SitWithTool", "TriggerSitWithTool", SitWithTool},
        {"OpenWorldMapNoTool", "TriggerOpenWorldMapNoTool", OpenWorldMapNoTool},
        {"OpenWorldMapWithTool", "TriggerOpenWorldMapWithTool", OpenWorldMapWithTool},
        {"OpenFriendUiNoTool", "TriggerOpenFriendUiNoTool", OpenFriendUiNoTool},
        {"OpenFriendUiWithTool", "TriggerOpenFriendUiWithTool", OpenFriendUiWithTool},
        {"OpenBuildingUi", "TriggerOpenBuildingUi", OpenBuildingUi},
        {"Walk", "TriggerWalk", Walk},
        {"Run", "TriggerRun", Run},
        {"Idle", "TriggerIdle", Idle},
        {"IdleFromSittingWithTool", "TriggerIdleFromSittingWithTool", IdleFromSittingWithTool},
        {"IdleFromSittingNoTool", "TriggerIdleFromSittingNoTool", IdleFromSittingNoTool},
        {"IdleFromSleepingWithTool", "TriggerIdleFromSleepingWithTool", IdleFromSleepingWithTool},
        {"IdleFromSleepingNoTool", "TriggerIdleFromSleepingNoTool", IdleFromSleepingNoTool},
        {"IdleFromFriendUiNoTool", "TriggerIdleFromFriendUiNoTool", IdleFromFriendUiNoTool},
        {"IdleFromFriendUiWithTool", "TriggerIdleFromFriendUiWithTool", IdleFromFriendUiWithTool},
        {"IdleFromWorldMapNoTool", "TriggerIdleFromWorldMapNoTool", IdleFromWorldMapNoTool},
        {"IdleFromWorldMapWithTool", "TriggerIdleFromWorldMapWithTool", IdleFromWorldMapWithTool},
        {"RunExhausted", "TriggerRunExhausted", RunExhausted},
        {"IdleExhausted", "TriggerIdleExhausted", IdleExhausted},
        {"Harvest", "TriggerHarvest", Harvest},
        {"TriggerGreetLeftHand", "TriggerGreet", TriggerGreetLeftHand},
        {"TriggerGreetRightHand", "TriggerGreetWithRightHand", TriggerGreetRightHand},
        {"StateRun", "Run", StateRun},
        {"StateRunExhausted", "RunExhausted", StateRunExhausted},
        {"IsExhausted", "IsExhausted", IsExhausted},
        {"TriggerCheerHash", "TriggerCheerNoTool", TriggerCheerHash},
        {"TriggerDanceNoToolHash", "TriggerDanceNoTool", TriggerDanceNoToolHash},
        {"TriggerDanceWithToolHash", "TriggerDance", TriggerDanceWithToolHash},
        {"PickUp", "TriggerPickUp", PickUp},
        {"DropItem", "TriggerDropItem", DropItem},
        {"Casting", "TriggerCasting", Casting},
        {"FishCaught", "TriggerFishCaught", FishCaught},
        {"FishMissed", "TriggerFishMissed", FishMissed},
        {"PullFish", "TriggerPullFish", PullFish},
        {"FishBites", "TriggerFishBites", FishBites},
        {"FishingEnded", "TriggerFishingEnded", FishingEnded},
        {"DecoObjectInteractionStart", "TriggerDecoObjectInteractionStart", DecoObjectInteractionStart},
        {"DecoObjectInteractionLoop", "TriggerDecoObjectInteractionLoop", DecoObjectInteractionLoop},
        {"DecoObjectInteractionFinish", "TriggerDecoObjectInteractionFinish", DecoObjectInteractionFinish},
        {"Hit", "TriggerHit", Hit},
        {"HitPerfect", "TriggerHitPerfect", HitPerfect},
        {"CoopNeededColoring", "TriggerCoopNeededColoring", CoopNeededColoring},
        {"DefaultColoring", "TriggerDefaultColoring", DefaultColoring},
        {"QuestConditionsMet", "BoolQuestConditionsMet", QuestConditionsMet},
        {"CoopNeeded", "CoopNeeded", CoopNeeded},
        {"Click", "TriggerClick", Click},
        {"Tap", "TriggerTouch", Tap},
        {"Upgrade", "TriggerLevelUp", Upgrade},
        {"Floating", "BoolFloating", Floating},
        {"TriggerTapHash", "TriggerTap", TriggerTapHash},
        {"Show", "BoolShow", Show},
        {"ConstructionFinished", "ConstructionFinished", ConstructionFinished},
        {"TriggerPulsate", "TriggerPulsate", TriggerPulsate},
        {"Equip", "Equip", Equip},
        {"EquipHat", "EquipHat", EquipHat},
        {"PlayerIsCloseName", "PlayerIsClose", PlayerIsCloseName},
        {"Normal", "Normal", Normal},
        {"Pressed", "Pressed", Pressed},
        {"AppearSelected", "AppearSelected", AppearSelected},
        {"NormalHash", "QuestLogSubTabNormal", NormalHash},
        {"AppearTrigger", "Appear", AppearTrigger},
        {"DisappearTrigger", "Disappear", DisappearTrigger},
        {"Update", "Update", Update},
        {"ConditionsMet", "ConditionsMet", ConditionsMet},
        {"Duplicate", "TriggerDuplicate", Duplicate},
        {"TakeDamage", "TakeDamage", TakeDamage},
        {"Restore", "StaminaRefill", Restore},
        {"Blur", "BoolBlur", Blur},
        {"Open", "TriggerOpen", Open},
        {"Close", "TriggerClose", Close},
        {"TransitionToFriend", "TriggerTransitionToFriendHarvesting", TransitionToFriend},
        {"TransitionToSolo", "TriggerTransitionToSoloHarvesting", TransitionToSolo},
        {"JumpToFriend", "TriggerJumpToFriendHarvesting", JumpToFriend},
        {"ButtonAppearHash", "ButtonAppear", ButtonAppearHash},
        {"ButtonDisappearHash", "ButtonDisappear", ButtonDisappearHash},
        {"ToolHit", "ToolHitTrigger", ToolHit},
        {"HarvestStart", "HarvestingStartTrigger", HarvestStart},
        {"HarvestDone", "HarvestingDoneTrigger", HarvestDone},
        {"DepleteImmediately", "DepleteImmediatelyTrigger", DepleteImmediately},
        {"Regrow", "RegrowTrigger", Regrow},
        {"ShowHash", "TriggerShow", ShowHash},
        {"TransitionIn", "TransitionIn", TransitionIn},
        {"QuestOverviewItemSmall", "TriggerSmall", QuestOverviewItemSmall},
        {"QuestOverviewItemBig", "TriggerBig", QuestOverviewItemBig},
        {"CraftingSlotPurchased", "TriggerCraftingSlotPurchased", CraftingSlotPurchased},
        {"HoveringHash", "Hovering", HoveringHash},
        {"IsCooldown", "isCooldown", IsCooldown},
        {"IsWaitingToInteract", "IsWaitingToInteract", IsWaitingToInteract},
        {"GatesOpening", "GatesOpening", GatesOpening},
        {"OrderboardArrivalEmpty", "OrderboardArrivalEmpty", OrderboardArrivalEmpty},
        {"CargoboardBoatExit", "TriggerBoatLeave", CargoboardBoatExit},
        {"IsCargoBoatAvailable", "IsCargoBoatAvailable", IsCargoBoatAvailable},
        {"OrderCompleted", "TriggerOrderCompleted", OrderCompleted},
        {"GeneralPurposeAnim", "TriggerGeneralPurposeAnim", GeneralPurposeAnim},
        {"TriggerAZDailyQuestCounter", "AZDailyQuestCounter", TriggerAZDailyQuestCounter},
        {"TriggerNextPage", "TriggerNextPage", TriggerNextPage},
        {"TriggerPreviousPage", "TriggerPreviousPage", TriggerPreviousPage},
        {"IsOnCooldown", "IsOnCooldown", IsOnCooldown},
        {"Highlight", "Highlight", Highlight},
    }};

    // The name behind a hash of the table; empty for any other hash.
    static constexpr std::string_view NameOf(int32_t hash) {
        // Walks the rows in declaration order and returns the first match, so if two names ever
        // hashed alike, the later one couldn't be reached. The result is the animator's string,
        // not the field's name: NameOf(Tap) gives "TriggerTouch". An unknown hash costs all 113
        // comparisons, which matters in code that runs every frame.
        for (const Entry& entry : Entries)
            if (entry.hash == hash) return entry.name;
        // A default string_view has length zero and a null data pointer, so test the result with
        // empty() before passing data() to anything that expects a C string.
        return {};
    }
};

}  // namespace tolvan
