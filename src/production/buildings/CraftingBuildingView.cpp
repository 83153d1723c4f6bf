/*
 * Keeps the slots of a crafting building and derives everything about their cooldowns from one
 * start time per slot and the server clock. Spawn data, server updates and client predictions all
 * enter through UpdateState, which merges them by index and then redraws. No timer runs per slot:
 * UpdateCooldownVisuals notes when the soonest cooldown ends, and LateUpdate waits for that moment
 * to redraw. The request methods only send a message and leave the slots as they are.
 */
#include "production/buildings/CraftingBuildingView.h"

#include <algorithm>

#include "buildings/IBuildingCustomVisualBehaviour.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/events/EventBus.h"
#include "core/loca/LocalizableString.h"
#include "engine/app/Log.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "net/time/ServerTime.h"
#include "protocol/BuyCraftingSlotRequestModule.h"
#include "protocol/CraftingBuildingSpawnModule.h"
#include "protocol/CraftingBuildingUpdateResponseModule.h"
#include "protocol/PerformInstantCraftingRequestModule.h"
#include "protocol/SkipCraftingCooldownRequestModule.h"
#include "services/audio/AudioManager.h"
#include "services/notifications/NotificationTriggerData.h"
#include "world/scene/LevelController.h"

namespace tolvan {

void CraftingBuildingView::RegisterHandlers(ObjViewHandlers::Registrar<CraftingBuildingView>& registrar) {
    registrar.Handle<protocol::CraftingBuildingUpdateResponseModule>(
        "ProductionBuildingUpdateResponseModule", &CraftingBuildingView::ProductionBuildingUpdateResponseModule,
        {"objId", "slots"});
}

// One opener serves all crafting buildings. It is returned by reference so that it can be assigned
// from outside, and is empty until then.
std::function<void(CraftingBuildingView&)>& CraftingBuildingView::WindowOpener() {
    static std::function<void(CraftingBuildingView&)> opener;
    return opener;
}

void CraftingBuildingView::OnSpawn(const protocol::ObjectSpawnModule& state) {
    BuildingView::OnSpawn(state);
    const CraftingBuildingDesc* desc = CraftingDesc();
    // Half the number of sounds, rounded down, is remembered: 5 sounds give a history of 2, a
    // single sound gives 0 and so no history.
    const int32_t capacity = desc != nullptr ? static_cast<int32_t>(desc->productionStartSounds.size() / 2) : 0;
    if (capacity > 0) {
        lastProductionSoundPlayedIndices.emplace(capacity);
        // -1 is no sound's index, so a fresh history blocks nothing.
        lastProductionSoundPlayedIndices->SetAllItemsTo(-1);
    }
    MakeObjectInteractive();
    const auto* spawn = protocol::moduleCast<protocol::CraftingBuildingSpawnModule>(&state);
    if (spawn == nullptr) {
        engine::Debug::LogErrorFormat("{}: spawned by a {}, not a crafting building spawn; shown without slots", name(),
                                      state.getClassInfo().name);
    }
    UpdateState(spawn != nullptr ? spawn->slots : protocol::List<protocol::CraftingSlotModule>{});
}

void CraftingBuildingView::OnTap() {
    if (::tolvan::LevelController* level = Game::LevelController().Get()) level->OnNewPlayerActionStarted.Post();
    if (auto& opener = WindowOpener()) opener(*this);
    Game::EventBus().Post<TolvanEvent::ObjectViewTapped>(engine::Handle<ObjView>(this));
}

void CraftingBuildingView::LateUpdate() {
    BuildingView::LateUpdate();
    // UpdateCooldownVisuals moves this time forward itself, so the redraw waits for the next
    // cooldown end instead of running each frame.
    if (engine::Time::realtimeSinceStartup() > timeNextVisualsUpdate) UpdateCooldownVisuals();
}

CraftingSlotData* CraftingBuildingView::GetSlotByIndex(int32_t slotIndex) {
    for (CraftingSlotData& slot : slotData)
        if (slot.Index == slotIndex) return &slot;
    return nullptr;
}

// Merges rather than replaces: a known index gets the new start time, an unknown one is appended,
// and slots the message leaves out stay as they are.
void CraftingBuildingView::UpdateState(const protocol::List<protocol::CraftingSlotModule>& slotModules) {
    for (const protocol::CraftingSlotModule& module : slotModules) {
        CraftingSlotData* slot = GetSlotByIndex(module.index);
        // The pointer is used up within this turn; a later emplace_back may move the slots.
        if (slot == nullptr) slot = &slotData.emplace_back(module.index, 0);
        slot->CooldownStartTime = module.cooldownStartTime;
    }
    // The visual gets the slots first, so it already has them when UpdateSceneVisuals reports the
    // new state.
    if (IBuildingCustomVisualBehaviour* visual = CustomVisualBehaviour()) visual->OnSlotDataUpdated(slotData);
    UpdateCooldownVisuals();
}

// A prediction takes the same path as a server update, so a later message for this index simply
// overwrites it. The index must fit in an int8_t.
void CraftingBuildingView::PredictSlot(int32_t slotIndex, const CraftingSlotData& slot) {
    UpdateState({protocol::CraftingSlotModule(static_cast<int8_t>(slotIndex), slot.CooldownStartTime)});
}

int64_t CraftingBuildingView::GetRemainingTime(const CraftingSlotData& slot) const {
    const CraftingBuildingDesc* desc = CraftingDesc();
    const int64_t cooldown = desc != nullptr ? desc->slotCooldownTime : 0;
    // Start 10000 with a cooldown of 5000 leaves 3000 at server time 12000; from 15000 on the
    // result is held at 0.
    return std::max<int64_t>(0, slot.CooldownStartTime + cooldown - ServerTime::GetCurrentServerTime());
}

bool CraftingBuildingView::IsSlotOnCooldown(int32_t index) const {
    // The argument is a place in the vector, unlike that of GetSlotByIndex, which searches for the
    // Index a slot carries.
    if (index < 0 || static_cast<std::size_t>(index) >= slotData.size()) return false;
    return GetRemainingTime(slotData[static_cast<std::size_t>(index)]) > 0;
}

bool CraftingBuildingView::IsEverySlotInCooldown() const {
    return !slotData.empty() && AmountOfSlotsInCooldown() == static_cast<int>(slotData.size());
}

bool CraftingBuildingView::IsAnySlotInCooldown() const { return AmountOfSlotsInCooldown() > 0; }

int CraftingBuildingView::AmountOfSlotsInCooldown() const {
    return static_cast<int>(std::count_if(slotData.begin(), slotData.end(),
                                          [this](const CraftingSlotData& slot) { return GetRemainingTime(slot) > 0; }));
}

int64_t CraftingBuildingView::GetShortestRemainingCooldownTimeOfAllRunningCooldowns() const {
    int64_t shortest = NoRunningCooldown;
    for (const CraftingSlotData& slot : slotData) {
        const int64_t remaining = GetRemainingTime(slot);
        // Ready slots are passed over, since their 0 would win and make the next redraw due at
        // once.
        if (remaining > 0) shortest = std::min(shortest, remaining);
    }
    return shortest;
}

int64_t CraftingBuildingView::GetShortestRemainingCooldownTime() const {
    if (slotData.empty()) return 0;
    int64_t shortest = NoRunningCooldown;
    for (const CraftingSlotData& slot : slotData) {
        const int64_t remaining = GetRemainingTime(slot);
        // Remaining times 0, 4000, 2000 give 2000: 4000 replaces the 0, then 2000 is smaller. The
        // order 4000, 0 ends at 0.
        if (remaining < shortest || shortest == 0) shortest = remaining;
    }
    return shortest;
}

int64_t CraftingBuildingView::GetLongestRemainingCooldownTime() const {
    int64_t longest = 0;
    for (const CraftingSlotData& slot : slotData) longest = std::max(longest, GetRemainingTime(slot));
    return longest;
}

int CraftingBuildingView::GetNextUnlockableSlot() const {
    const CraftingBuildingDesc* desc = CraftingDesc();
    // Slots beyond the starting ones count as bought, so this is also the position of the next
    // price: 4 slots, 3 of them from the start, give 1.
    return static_cast<int>(slotData.size()) - (desc != nullptr ? desc->numStartSlots : 0);
}

bool CraftingBuildingView::HasUnlockableSlots() const {
    const CraftingBuildingDesc* desc = CraftingDesc();
    if (desc == nullptr) return false;
    // The signed cast matters when more slots are bought than there are prices: 2 prices and 3
    // bought give -1, where an unsigned difference would wrap to a huge number.
    return static_cast<int>(desc->slotPrices.size()) - GetNextUnlockableSlot() > 0;
}

std::optional<CraftingIngredient> CraftingBuildingView::GetIngredientFromDescId(int32_t descId) const {
    const CraftingBuildingDesc* desc = CraftingDesc();
    if (desc == nullptr) return std::nullopt;
    for (const CraftingIngredient& ingredient : desc->ingredients)
        if (ingredient.descId == descId) return ingredient;
    return std::nullopt;
}

void CraftingBuildingView::RequestInstantCrafting(int32_t descId, int32_t slotIndex, bool substituteWithRc) {
    ModuleSender::SendToServer(protocol::PerformInstantCraftingRequestModule(ObjectId, substituteWithRc, descId, slotIndex));
}

void CraftingBuildingView::RequestSkipCooldown(int32_t slotIndex) {
    ModuleSender::SendToServer(protocol::SkipCraftingCooldownRequestModule(ObjectId, slotIndex));
}

void CraftingBuildingView::RequestBuySlot() { ModuleSender::SendToServer(protocol::BuyCraftingSlotRequestModule(ObjectId)); }

int CraftingBuildingView::PlayProductionStartSound() {
    const CraftingBuildingDesc* desc = CraftingDesc();
    const int count = desc != nullptr ? static_cast<int>(desc->productionStartSounds.size()) : 0;
    if (count == 0) return -1;
    int chosen = 0;
    // The history must be shorter than the list, or the search below could find every sound
    // blocked. Without a history the pick stays 0.
    if (lastProductionSoundPlayedIndices && lastProductionSoundPlayedIndices->Capacity() < count) {
        DropOutStack<int>& history = *lastProductionSoundPlayedIndices;
        chosen = engine::Random::Range(0, count);
        int steps = 0;
        while (history.Contains(chosen)) {
            // With 4 sounds, a history of 2 and 3 and a pick of 2, the search goes to 3, wraps to
            // 0 and stops there.
            chosen = (chosen + 1) % count;
            if (++steps > history.Capacity() + 1) {
                engine::Debug::LogError("CraftingProductionStartSound(): Something's wrong here. We assume an endless loop we just prevented.");
                break;
            }
        }
        history.Push(chosen);
    }
    if (AudioManager* audio = Game::AUDIO()) audio->Play(desc->productionStartSounds[static_cast<std::size_t>(chosen)]);
    return chosen;
}

void CraftingBuildingView::UpdateCooldownVisuals() {
    UpdateCustomBubble();
    UpdateSceneVisuals();
    if (IsAnySlotInCooldown()) {
        // The soonest running cooldown decides: 1500 ms left at 20 s gives 21.5 s.
        timeNextVisualsUpdate = engine::Time::realtimeSinceStartup() +
                                static_cast<float>(GetShortestRemainingCooldownTimeOfAllRunningCooldowns()) / 1000.0f +
                                std::numeric_limits<float>::denorm_min();
    } else {
        // No clock reading exceeds this, so LateUpdate stays quiet until another call schedules a
        // redraw.
        timeNextVisualsUpdate = std::numeric_limits<float>::max();
    }
}

void CraftingBuildingView::UpdateSceneVisuals() {
    IBuildingCustomVisualBehaviour* visual = CustomVisualBehaviour();
    const CraftingBuildingDesc* desc = CraftingDesc();
    if (visual == nullptr || desc == nullptr) return;
    visual->OnProductionStateChanged(IsEverySlotInCooldown(), AmountOfSlotsInCooldown(),
                                     static_cast<float>(GetLongestRemainingCooldownTime()) / 1000.0f,
                                     static_cast<float>(GetShortestRemainingCooldownTime()) / 1000.0f,
                                     static_cast<float>(desc->slotCooldownTime) / 1000.0f);
}

void CraftingBuildingView::ProductionBuildingUpdateResponseModule(int32_t /*objId*/,
                                                                  protocol::List<protocol::CraftingSlotModule> slots) {
    // The slots are updated before the event is posted, so it carries the new remaining times.
    UpdateState(slots);
    PostCraftingUpdate();
}

void CraftingBuildingView::PostCraftingUpdate() {
    CraftingUpdateData data;
    data.BuildingDescId = DescId();
    if (ObjDesc) data.BuildingName = LocalizableString::Get(ObjDesc->locaName);
    for (const CraftingSlotData& slot : slotData) {
        const int64_t remaining = GetRemainingTime(slot);
        // A ready slot gets an empty optional instead of being left out, so positions match the
        // slot list.
        data.SlotCooldownRemainingMillis.push_back(remaining > 0 ? std::optional<int64_t>(remaining) : std::nullopt);
    }
    Game::EventBus().Post<TolvanEvent::CraftingUpdate>(data);
}

}  // namespace tolvan
